#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "host/document/RDxComponent.h"
#include "host/geometry/OxGeBoundBox3d.h"
#include "host/geometry/OxGeMatrix3d.h"
#include "host/store/RSeModelEdits.h"

class RDxAssembly;
class RDxComponentPattern;
class SMxSceneNode;
class UFRxInstance;

/// Says which component an occurrence places.
class RDxComponentDef {
public:
    explicit RDxComponentDef(RSeRef<RDxComponent> component) : component_(component) {}

    /// The component, in whichever document holds it; empty when that document is not open.
    RSeRef<RDxComponent> GetDocumentRef() const { return component_; }

private:
    RSeRef<RDxComponent> component_;
};

/// An occurrence as the assembly engine knows it.
class AmRxComponentInstance {
public:
    explicit AmRxComponentInstance(std::uint32_t id) : id_(id) {}

    /// Unique within the assembly, and the same from one version of the file to the next.
    std::uint32_t GetId() const { return id_; }

private:
    std::uint32_t id_;
};

/// One occurrence of a component in an assembly.
class RDxComponentInstance : public RDxNode {
public:
    enum class EKind {
        kOrdinary,
        kVirtual,     ///< Stands in the parts list only: grease, paint.
        kSimulation,  ///< Exists for an analysis only.
        kWeld,        ///< Holds the weld beads of a weldment.
    };

    RDxComponentInstance(std::wstring name, RSeRef<RDxComponent> component, EKind kind = EKind::kOrdinary)
        : RDxNode(std::move(name)), definition_(component), kind_(kind) {}

    using RDxNode::GetName;

    /// "Bolt:2", or "Bolt" when `withoutNumber` is set.
    std::wstring_view GetName(bool withoutNumber) const;

    const RDxComponentDef& GetComponentDef() const { return definition_; }

    /// Empty when the occurrence's file is missing.
    RSeRef<RDxComponent> GetComponent() const { return definition_.GetDocumentRef(); }

    AmRxComponentInstance GetData() const { return AmRxComponentInstance(GetId()); }

    /// Null until the file layer has recorded the occurrence.
    UFRxInstance* GetUFRxInstance() const { return fileInstance_; }

    /// Whether the host looked for the component's file in vain. It does not look while the occurrence is suppressed.
    bool IsUnresolved() const { return !GetComponent() && !suppressed_; }

    bool IsSuppressed() const { return suppressed_; }
    bool IsVirtualCompInstance() const { return kind_ == EKind::kVirtual; }
    bool IsSimulationInstance() const { return kind_ == EKind::kSimulation; }
    bool IsWeldInstance() const { return kind_ == EKind::kWeld; }

    /// The assembly that holds the occurrence, the node that draws it, and the pattern that made it; each may be null.
    RDxAssembly* GetOwner() const { return owner_; }
    SMxSceneNode* GetGraphics() const { return graphics_; }
    RDxComponentPattern* GetPattern() const { return pattern_; }

    /// Places the component in the occurrence's own assembly, in that assembly's active positional representation.
    OxGeMatrix3d GetTransform() const;

    /// The box around the component's bodies, in the space of the occurrence's own assembly.
    OxGeBoundBox3d GetBounds() const;

    // Authoring.
    void SetSuppressed(bool suppressed) {
        suppressed_ = suppressed;
        RSe::NoteModelEdit();
    }
    void SetUFRxInstance(UFRxInstance* fileInstance) { fileInstance_ = fileInstance; }

private:
    friend class RDxAssembly;
    friend class RDxComponentPattern;

    RDxComponentDef definition_;
    EKind kind_;
    bool suppressed_ = false;
    RDxAssembly* owner_ = nullptr;
    SMxSceneNode* graphics_ = nullptr;
    UFRxInstance* fileInstance_ = nullptr;
    RDxComponentPattern* pattern_ = nullptr;
};
