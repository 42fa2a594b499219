#pragma once

#include <locale>

/// While it lives, the C library and new streams write and read numbers with a decimal comma, as they do in a host
/// that runs in German. Throws when the locale cannot be set.
class DecimalCommaLocale {
public:
    DecimalCommaLocale();
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
    ~DecimalCommaLocale();

private:
    std::locale previous_;
};
