#!/usr/bin/env bash
# The browser tests: the page of build-web/ in headless Chromium, driven by puppeteer-core
# (which drives the installed browser and downloads none), against the native program of
# build-test/ run headless on the same scripts.
set -euo pipefail
cd "$(dirname "$0")"
npm ci --no-audit --no-fund --loglevel=error
node --test --test-concurrency=1 ./*_test.mjs
