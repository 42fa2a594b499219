/*
 * Stores what a producer states about one body and gives it back through the `IBrep` interface,
 * without computing anything from the body. The constructor fixes the id, label, body and geometry
 * type; the rest starts from defaults that the setters replace or append to. The kernel's body
 * itself is reached through `Body`, which is not part of that interface.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "kvx/api/IBrep.h"

class BODY;

namespace KVX {

/// A B-rep over a body of the solid kernel, in centimetres. A producer fills it through the setters.
class BRKBrep : public IBrep {
public:
    /// `body` may be null. It must outlive the B-rep unless it is handed to `KeepAlive`.
    BRKBrep(UTF8String id, UTF16String label, BODY* body, ProducerGeometryTypeEnum type);
    ~BRKBrep() override;

    UTF8String Id() const override { return id_; }
    UTF16String Label() const override { return label_; }
    IsValueSpecifiedEnum VersionPersistentId(UTF8String& id) const override { return Specify(id, persistentId_); }

    double AngularTolerance() const override { return kAngularTolerance; }
    double LinearTolerance() const override { return kLinearTolerance; }
    double ParamTolerance() const override { return kParamTolerance; }

    // Net visibility is a value of its own: neither setter touches the other, so a producer that
    // wants both to change has to set both.
    bool IsVisible() const override { return visible_; }
    bool IsNetVisible() const override { return netVisible_; }
    IdSet Styles() const override { return styles_; }
    IdSet NetStyles() const override { return netStyles_; }
    // Null until `SetTransform` is called; a later `SetTransform` frees the matrix returned
    // before.
    const Matrix3d* Transform() const override { return transform_.get(); }

    IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override;
    IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum& unit) const override;
    IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override;

    const SubEntityToStylesMap* StylesMap() const override;
    const EditableDataIdToPersistentIdMap* PersistentIDsMap() const override;

    ProducerGeometryTypeEnum SrcGeomType() const override { return type_; }
    BODY* Body() const { return body_; }

    /// Makes the B-rep the owner of a body that was made for it alone.
    void KeepAlive(std::unique_ptr<BODY> body);

    // Adds to the entries of earlier calls, while `SetStyles` replaces the whole set.
    void AppendStylesToMap(const SubEntityToStylesMap& map) { stylesMap_.Append(map); }
    void AppendPersistentIDsToMap(const EditableDataIdToPersistentIdMap& map) { persistentIdsMap_.Append(map); }
    void SetStyles(IdSet styles) { styles_ = std::move(styles); }
    void SetNetStyles(IdSet styles) { netStyles_ = std::move(styles); }
    void SetTransform(const Matrix3d& transform) { transform_ = std::make_unique<Matrix3d>(transform); }
    void SetVisible(bool visible) { visible_ = visible; }
    void SetNetVisibility(bool visible) { netVisible_ = visible; }
    void SetDisplayAngleUnit(UnitTypeEnum unit) { displayAngleUnit_ = unit; }
    void SetDisplayLengthUnit(UnitTypeEnum unit) { displayLengthUnit_ = unit; }
    void SetVersionPersistentId(UTF8String id) { persistentId_ = std::move(id); }

private:
    // The resolutions of the kernel.
    static constexpr double kAngularTolerance = 1e-10;
    // In centimetres, like the body: 1e-6 cm is a hundredth of a micron.
    static constexpr double kLinearTolerance = 1e-6;
    static constexpr double kParamTolerance = 1e-8;

    UTF8String id_;
    UTF16String label_;
    // Does not own the body; set by the constructor alone and possibly null, so callers of `Body`
    // have to check.
    BODY* body_;
    // Null unless `KeepAlive` was called. It is there only to free the body in the end, as reads
    // go through `body_`.
    std::unique_ptr<BODY> ownBody_;
    ProducerGeometryTypeEnum type_;
    // Has no value until `SetVersionPersistentId`, which keeps an id that was not set apart from
    // one set to an empty text.
    std::optional<UTF8String> persistentId_;
    bool visible_ = true;
    bool netVisible_ = true;
    IdSet styles_;
    IdSet netStyles_;
    std::unique_ptr<Matrix3d> transform_;
    // For display only: `LengthUnit` answers centimetres whatever is set here.
    UnitTypeEnum displayAngleUnit_ = UnitTypeEnum::kNone;
    UnitTypeEnum displayLengthUnit_ = UnitTypeEnum::kNone;
    SubEntityToStylesMap stylesMap_;
    EditableDataIdToPersistentIdMap persistentIdsMap_;
};

}  // namespace KVX
