// Körper > PDF/SVG: the picture area as it is shown, written as a PDF and an SVG page of a
// width the user gives, named like the work file.
#pragma once

struct Program;

void pictureCommand(Program& program);
