#include "files/failure_text.h"

#include <cerrno>
#include <cstring>

namespace {

// The causes writing and reading share.
const char* commonText(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "Ordner fehlt";
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return "Name ungültig";
    case EIO:
      return "Datenträgerfehler";
    case EMFILE:
    case ENFILE:
      return "zu viele Dateien offen";
    case ENOMEM:
      return "Speicher voll";
    default:
      return nullptr;
  }
}

}  // namespace

std::string writeFailureText(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "Ordner schreibgeschützt";
    case EROFS:
      return "Datenträger schreibgeschützt";
    case ENOSPC:
    case EDQUOT:
      return "Datenträger voll";
    case EFBIG:
      return "Datei zu groß";
    default:
      break;
  }
  if (const char* text = commonText(error)) return text;
  return std::strerror(error);
}

std::string readFailureText(int error) {
  switch (error) {
    case ENOENT:
      return "Datei fehlt";
    case EACCES:
    case EPERM:
      return "nicht lesbar";
    case EISDIR:
      return "ein Ordner";
    case EFBIG:
      return "Datei zu groß";
    default:
      break;
  }
  if (const char* text = commonText(error)) return text;
  return std::strerror(error);
}
