// The scan of a figure or work text that notes where and why it stopped.
#pragma once

#include <string>
#include <utility>

#include "model/read_fault.h"
#include "model/text_scan.h"

struct FaultScan {
  TextScan scan;
  ReadFault* fault;

  bool fail(std::string what) const { return noteFault(fault, nextLine(scan), std::move(what)); }

  // A number where one is expected; at the end of the text, missing names what is missing.
  bool real(double& value, const std::string& missing) {
    if (atEnd(scan)) return fail(missing);
    if (!scanReal(scan, value)) return fail("Zahl erwartet");
    if (decimalCommaFollows(scan)) return fail("Komma statt Punkt?");
    return true;
  }
  bool integer(int& value, const std::string& missing) {
    if (atEnd(scan)) return fail(missing);
    if (!scanInt(scan, value)) return fail("Zahl erwartet");
    return true;
  }
};
