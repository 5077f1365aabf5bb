// A kernel opened on a platform without a window, its errors collected in a temporary
// file, and a screen whose keys come from a list.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>

#include "gks/gks.h"
#include "platform/platform.h"
#include "workstations/workstation_types.h"

// Hands out its keys one per wait; the clock moves a second per key.
class ListedKeys final : public Display {
 public:
  explicit ListedKeys(std::deque<KeyPress> keys) : keys_(std::move(keys)) {}
  void poll(Platform&) override {}
  void waitForInput(Platform& platform, std::optional<std::uint32_t>) override {
    if (keys_.empty()) throw ShutdownRequest{};
    platform.keyboard.push_back(keys_.front());
    keys_.pop_front();
    clock_ += 1000;
  }
  std::uint32_t clockMs() const override { return clock_; }
  bool mouseInstalled() const override { return false; }

 private:
  std::deque<KeyPress> keys_;
  std::uint32_t clock_ = 0;
};

inline std::deque<KeyPress> keysOf(const std::string& text) {
  std::deque<KeyPress> keys;
  for (const char c : text) keys.push_back(KeyPress{static_cast<std::uint8_t>(c), 0});
  return keys;
}

class KernelTest : public testing::Test {
 protected:
  void SetUp() override {
    errors_ = std::tmpfile();
    ASSERT_NE(errors_, nullptr);
    platform.display = std::make_unique<ListedKeys>(std::deque<KeyPress>{});
    gopengks(errors_, platform);
  }

  void TearDown() override {
    gemergencyclosegks();
    std::fclose(errors_);
  }

  // Opens workstation 1 on a screen type with the screen's window [0,1] x [0,h] and
  // activates it; returns h.
  double openScreen(const char* type = "vga") {
    Gdspsize size;
    EXPECT_EQ(ginqmaxdssize(type, &size), 0);
    const double h = size.deviceY / size.deviceX;
    gopenws(1, "stdout", type);
    gsetwswindow(1, Glimit{0, 1, 0, h});
    gactivatews(1);
    return h;
  }

  void giveKeys(std::deque<KeyPress> keys) {
    platform.display = std::make_unique<ListedKeys>(std::move(keys));
  }

  // Everything the kernel wrote to its error file so far.
  std::string errorText() {
    std::fflush(errors_);
    std::rewind(errors_);
    std::string text;
    for (int c = std::fgetc(errors_); c != EOF; c = std::fgetc(errors_))
      text += static_cast<char>(c);
    std::fseek(errors_, 0, SEEK_END);
    return text;
  }

  // The colour index of a screen pixel, y counted upwards from the bottom row.
  int pixel(int x, int y) const {
    const Framebuffer& s = platform.screen;
    return s.pixels[static_cast<std::size_t>((s.height - 1 - y) * s.width + x)];
  }

  Platform platform;

 private:
  std::FILE* errors_ = nullptr;
};
