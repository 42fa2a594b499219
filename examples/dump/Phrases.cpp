#include "dump/Phrases.h"

#include <cmath>

#include <fmt/format.h>

#include "kvx/api/IRenderStyle.h"
#include "kvx/api/MathUtil.h"

namespace {

constexpr double kResolution = 1e-4;

/// Adding zero turns a negative zero positive.
double Rounded(double number) { return std::round(number / kResolution) * kResolution + 0.0; }

bool IsOne(double number) { return KVX::MathUtil::IsEqual(number, 1, kResolution); }

}  // namespace

std::string Text(const KVX::UTF16String& text) {
    const KVX::UTF8String narrow(text);
    std::string line;
    for (const char character : narrow.Str()) {
        if (character != '\r') line += character == '\n' ? "\\n" : std::string{character};
    }
    return line;
}

std::string Triple(double x, double y, double z) {
    return fmt::format("({:g}, {:g}, {:g})", Rounded(x), Rounded(y), Rounded(z));
}

std::string Placement(const KVX::Matrix3d& transform) {
    const auto& m = transform.Elements();
    std::string placement = "at " + Triple(m[0][3], m[1][3], m[2][3]);
    const double scale = std::hypot(m[0][0], m[1][0], m[2][0]);
    if (!IsOne(m[0][0] / scale) || !IsOne(m[1][1] / scale) || !IsOne(m[2][2] / scale)) placement += " turned";
    if (!IsOne(scale)) placement += fmt::format(" scaled by {:g}", scale);
    return placement;
}

std::string Colors(const KVX::IdSet& styles, KVX::IProducer& producer) {
    Phrases colors;
    for (const KVX::UTF8String& id : styles) {
        const auto* style = dynamic_cast<const KVX::IRenderStyle*>(producer.Load(id));
        KVX::Color color;
        if (!style || !IsSpecified(style->DiffuseColor(color))) continue;
        colors.push_back(fmt::format("#{:02x}{:02x}{:02x}", color.Red(), color.Green(), color.Blue()));
        if (color.Alpha() != KVX::Color::kFull) colors.back() += fmt::format("{:02x}", color.Alpha());
    }
    return fmt::to_string(fmt::join(colors, " "));
}

std::string PathLabels(const KVX::IdSet& path, KVX::IProducer& producer) {
    Phrases labels;
    for (const KVX::UTF8String& id : path) {
        const KVX::IObject* object = producer.Load(id);
        labels.push_back(object && !object->Label().IsEmpty() ? Text(object->Label()) : id.Str());
    }
    return fmt::to_string(fmt::join(labels, " > "));
}
