// The paper of the user's locale: A4, or Letter in the countries that use it.
#pragma once

#include <string_view>

#include "geometry/net_sheet.h"

// The paper of a locale's name ("en_US.UTF-8"): Letter in the countries that use it.
Paper paperOfLocale(std::string_view locale);

// The paper of the user's locale, as LC_ALL, LC_PAPER and LANG name it in this order.
Paper localePaper();
