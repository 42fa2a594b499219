#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "kvx/api/UTF8String.h"
#include "kvx/extension_data/ExtensionData.h"

/// A part's annotations as plain drawing items, for viewers that do not read callouts. Lengths are in centimetres.
namespace PMIExtensionData {

/// A point or a vector.
struct PMIMarkupItemPoint {
    KVX::Json ToJson() const;

    double x = 0;
    double y = 0;
    double z = 0;
};

class PMIMarkupPolyLine {
public:
    /// A filled polyline is the outline of a polygon; its first point is not repeated.
    explicit PMIMarkupPolyLine(bool filled) : filled_(filled) {}

    void AddPoint(const PMIMarkupItemPoint& point) { points_.push_back(point); }

    KVX::Json ToJson() const;

private:
    bool filled_;
    std::vector<PMIMarkupItemPoint> points_;
};

struct PMIMarkupText {
    KVX::Json ToJson() const;

    KVX::UTF8String text;
    KVX::UTF8String font;
    double width = 0;
    double height = 0;
    PMIMarkupItemPoint position;
    PMIMarkupItemPoint normal;
    PMIMarkupItemPoint direction;
};

using PMIMarkupItemExtensionData = std::variant<PMIMarkupPolyLine, PMIMarkupText>;

/// One annotation.
class PMIMarkupExtensionData {
public:
    enum class ePMIType {
        kLinearDimension = 0,
        kAngularDimension = 1,
        kRadialDimension = 2,
        kDiameterDimension = 3,
        kHoleNote = 4,
        kThreadNote = 5,
        kLeaderText = 7,
    };

    PMIMarkupExtensionData(KVX::UTF8String key, ePMIType kind, bool visible)
        : key_(std::move(key)), kind_(kind), visible_(visible) {}

    void Add(PMIMarkupItemExtensionData item) { items_.push_back(std::move(item)); }

    KVX::Json ToJson() const;

private:
    KVX::UTF8String key_;
    ePMIType kind_;
    bool visible_;
    std::vector<PMIMarkupItemExtensionData> items_;
};

class PMIMarkupExtensionDataContainer : public KVX::ExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "EF3032BD-8256-4E9E-9D17-B640EF5762B8";

    PMIMarkupExtensionDataContainer() : ExtensionData(kExtensionDataTypeId) {}

    void Add(PMIMarkupExtensionData markup) { markups_.push_back(std::move(markup)); }

    KVX::Json ToJson() const override;

private:
    std::vector<PMIMarkupExtensionData> markups_;
};

}  // namespace PMIExtensionData
