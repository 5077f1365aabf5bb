// The file named on the command line: checked before anything opens, and opened after the
// title screen as Laden opens a chosen file, a stored cut drawn without asking.
#pragma once

#include <filesystem>
#include <string>

struct Program;

// Why the file cannot be opened: a line for standard error, or empty when it is a file
// that can be read.
std::string startFileProblem(const std::filesystem::path& file);

// Reads the file (.fig: a solid, else saved work) and draws it with its stored cut when
// that cuts the solid; a file that cannot be read is reported in the prompt area.
void openStartFile(Program& program, const std::filesystem::path& file);
