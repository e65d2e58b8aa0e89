#pragma once
// Culture data for number and date texts. Fields refer to static text, so a
// culture is a cheap value; the invariant one is constant-initialised.
#include <array>
#include <string_view>

namespace engine {

struct Culture {
  std::string_view name;
  std::string_view decimalSeparator = ".";
  std::string_view groupSeparator = ",";
  std::string_view negativeSign = "-";
  std::string_view positiveSign = "+";
  std::string_view percentSymbol = "%";
  std::string_view currencySymbol = "\xC2\xA4";  // ¤
  std::string_view nanSymbol = "NaN";
  std::string_view positiveInfinitySymbol = "Infinity";
  std::string_view negativeInfinitySymbol = "-Infinity";
  std::string_view dateSeparator = "/";
  std::string_view timeSeparator = ":";
  std::string_view shortDatePattern = "MM/dd/yyyy";
  std::string_view longDatePattern = "dddd, dd MMMM yyyy";
  std::string_view shortTimePattern = "HH:mm";
  std::string_view longTimePattern = "HH:mm:ss";
  std::string_view monthDayPattern = "MMMM dd";
  std::string_view yearMonthPattern = "yyyy MMMM";
  std::string_view amDesignator = "AM";
  std::string_view pmDesignator = "PM";
  std::array<std::string_view, 12> monthNames{"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
  std::array<std::string_view, 12> abbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string_view, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
  std::array<std::string_view, 7> abbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  // Texts wrapped around a number n for percent and currency ("n %", "¤n").
  std::string_view percentPositivePattern = "n %";
  std::string_view percentNegativePattern = "-n %";
  std::string_view currencyPositivePattern = "$n";
  std::string_view currencyNegativePattern = "($n)";
  // Years "yy" below this read as 20yy when parsing, the rest as 19yy.
  int twoDigitYearMax = 2029;

  static const Culture Invariant;
  // A culture with comma decimals, dot grouping and day-first dates, for tests
  // of texts that must not depend on the device's culture.
  static const Culture CommaDecimal;

  // The invariant culture unless something set another one.
  static const Culture& Current();
  static void SetCurrent(const Culture& culture);
};

inline constexpr Culture Culture::Invariant{};

inline constexpr Culture Culture::CommaDecimal{
    .name = "comma-test",
    .decimalSeparator = ",",
    .groupSeparator = ".",
    .currencySymbol = "\xE2\x82\xAC",  // €
    .dateSeparator = ".",
    .shortDatePattern = "dd.MM.yyyy",
    .longDatePattern = "dddd, d. MMMM yyyy",
    .monthDayPattern = "d. MMMM",
    .yearMonthPattern = "MMMM yyyy",
    .amDesignator = "",
    .pmDesignator = "",
    .percentPositivePattern = "n %",
    .percentNegativePattern = "-n %",
    .currencyPositivePattern = "n $",
    .currencyNegativePattern = "-n $",
};

}  // namespace engine
