// The Info menu: the text of info.txt in the picture area, and the notice about copying.
#pragma once

struct Program;

// Info > Info: shows info.txt (or says it was not found) until the user confirms, then
// redraws the picture.
void infoCommand(Program& program);

// Writes info.txt from the start drive into the picture area; false when it was not found
// or the drive did not answer.
bool showInfoText(Program& program);

// Info > Kopieren.
void copyNoticeCommand(Program& program);

// Makes the start drive current for reading a file there, remembering the drive that was
// current in savedDrive; false when the start drive does not answer.
bool toStartDrive(Program& program, int& savedDrive);
// Makes savedDrive current again; when it does not answer, the start drive stays current.
void backFromStartDrive(Program& program, int savedDrive);
