#include "support/DecimalCommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

class GermanPunctuation final : public std::numpunct<char> {
public:
    // With a count of 1, no locale deletes it.
    GermanPunctuation() : numpunct(1) {}

private:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace

DecimalCommaLocale::DecimalCommaLocale() {
    setenv("LOCPATH", LOCALE_DIRECTORY, /*replace=*/1);
    if (!std::setlocale(LC_ALL, LOCALE_NAME)) {
        throw std::runtime_error("No locale " LOCALE_NAME " in " LOCALE_DIRECTORY);
    }

    // A facet and not the named locale, because the C library leaks when it finds that one through LOCPATH.
    static GermanPunctuation punctuation;
    std::locale::global(std::locale(previous_, &punctuation));
}

// The previous locale has a name, so this also sets the C library's back.
DecimalCommaLocale::~DecimalCommaLocale() { std::locale::global(previous_); }
