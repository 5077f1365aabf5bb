/*
 * Turns an errno value into a short text by searching small tables in order. The table for writing
 * or reading comes before the shared one, so its wording wins for a code found in both. A code in
 * neither gets the message of strerror.
 */
#include "files/failure_text.h"

#include <cerrno>
#include <cstring>
#include <span>

namespace {

struct Cause {
  int error;
  const char* text;
};

constexpr Cause writeCauses[] = {
    {EACCES, "Ordner schreibgeschützt"},
    {EPERM, "Ordner schreibgeschützt"},
    {EROFS, "Datenträger schreibgeschützt"},
    {ENOSPC, "Datenträger voll"},
    {EDQUOT, "Datenträger voll"},
    {EFBIG, "Datei zu groß"},
    {EISDIR, "ein Ordner"},
};

// ENOENT is in the shared table too: a failed read says "Datei fehlt" from here, while a failed
// write falls through to "Ordner fehlt".
constexpr Cause readCauses[] = {
    {ENOENT, "Datei fehlt"}, {EACCES, "nicht lesbar"}, {EPERM, "nicht lesbar"},
    {EISDIR, "ein Ordner"},  {EFBIG, "Datei zu groß"},
};

// The causes writing and reading share.
constexpr Cause commonCauses[] = {
    {ENOENT, "Ordner fehlt"},           {ENOTDIR, "Ordner fehlt"},
    {ENAMETOOLONG, "Name ungültig"},    {EINVAL, "Name ungültig"},
    {EILSEQ, "Name ungültig"},          {EIO, "Datenträgerfehler"},
    {EMFILE, "zu viele Dateien offen"}, {ENFILE, "zu viele Dateien offen"},
    {ENOMEM, "Speicher voll"},
};

// The first of the own causes that names the error, then the shared ones, then the C
// library's message.
std::string textOf(int error, std::span<const Cause> own) {
  for (const std::span<const Cause> causes : {own, std::span<const Cause>(commonCauses)}) {
    for (const Cause& cause : causes) {
      if (cause.error == error) return cause.text;
    }
  }
  // The returned string copies the message, as a later strerror call may overwrite its buffer.
  return std::strerror(error);
}

}  // namespace

std::string writeFailureText(int error) {
  return textOf(error, writeCauses);
}

std::string readFailureText(int error) {
  return textOf(error, readCauses);
}
