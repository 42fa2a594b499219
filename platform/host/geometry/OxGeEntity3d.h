#pragma once

namespace OxGe {

enum class EntityId { kCircArc3d = 11, kEllipArc3d = 17, kNurbCurve3d = 21, kLineSeg3d = 23 };

}  // namespace OxGe

/// Base of the geometry whose kind is asked at run time.
class OxGeEntity3d {
public:
    virtual ~OxGeEntity3d() = default;

    virtual OxGe::EntityId type() const = 0;
    bool isKindOf(OxGe::EntityId kind) const { return type() == kind; }

protected:
    OxGeEntity3d() = default;
    OxGeEntity3d(const OxGeEntity3d&) = default;
    OxGeEntity3d& operator=(const OxGeEntity3d&) = default;
};
