// Where a run keeps its files: the folder of drive C:, where saved work, re.va and the
// hardcopies go, and the folders scherm.afm is read from and written to.
#pragma once

#include <filesystem>

struct Options;

struct RunFolders {
  std::filesystem::path driveC;
  std::filesystem::path screenSize;   // where scherm.afm is read
  std::filesystem::path calibration;  // where /A writes it
};

// The folders of a run started in start. Drive C: is the folder of the file named on the
// command line, else start. For the installed program it is instead the user's folder
// Vistrano among the documents, made and filled with the samples and lessons, when it
// starts with no file where no .fig or .p file lies, or when C: would be the folder of
// the installed samples (a failure there is told on standard error, and C: stays). The
// installed program reads scherm.afm from start when it is there, else from the user's
// configuration folder, and /A writes it there when started in the home folder (or
// among the installed samples).
RunFolders chooseRunFolders(const Options& options, const std::filesystem::path& start);
