#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "host/assembly/RDxPassiveOccPath.h"
#include "host/document/RDxBody.h"
#include "host/store/RSeModelEdits.h"
#include "host/store/UTxGUID.h"

/// What the assembly engine sees of a component.
using IFxComponent = RDxComponent;

/// A body that features of an assembly made out of one body of an occurrence. The assembly's fragment holds it twice:
/// in the space of the occurrence's component, and under the body's number as it is drawn, in the assembly's space.
class AmRxOverrideBody : public RSeObject {
public:
    AmRxOverrideBody(RSeRef<IFxComponent> assembly, RSeRef<RDxBody> inComponent, std::uint32_t number)
        : assembly_(assembly), inComponent_(inComponent), number_(number) {}

    /// In the component's space; null when the features left nothing of the body.
    BODY* GetBody() const { return inComponent_->GetBody(); }
    RSeRef<RDxBody> GetNodeInComponentSpace() const { return inComponent_; }

    std::uint32_t GetNumber() const { return number_; }
    RSeRef<IFxComponent> GetComponent() const { return assembly_; }

private:
    RSeRef<IFxComponent> assembly_;
    RSeRef<RDxBody> inComponent_;
    std::uint32_t number_;
};

/// One body of one occurrence, as the features of an assembly name it.
class AmRxParticipant {
public:
    AmRxParticipant(std::uint32_t id, const UTxGUID& guid) : id_(id), guid_(guid) {}

    std::uint32_t GetId() const { return id_; }
    const UTxGUID& GetGuid() const { return guid_; }

private:
    std::uint32_t id_;
    UTxGUID guid_;
};

/// Pairs the override bodies of one occurrence with the bodies they replace.
class AmRxOccurrenceOverride {
public:
    /// The id, in the component's fragment, of the body that an override body replaces; 0 for any other number.
    std::uint32_t FindOriginalNodeId(std::uint32_t overrideNumber) const;

private:
    friend class AmRxBodyOverrider;

    std::map<std::uint32_t, std::uint32_t> originalByNumber_;
};

/// All that one assembly does to the bodies of one occurrence. A body has at most one replacement.
class AmRxBodyOverrider : public RSeObject {
public:
    explicit AmRxBodyOverrider(RDxPassiveOccPath path) : path_(std::move(path)) {}

    /// From the overriding assembly down to the occurrence.
    const RDxPassiveOccPath& GetPath() const { return path_; }

    /// Null while the features are suppressed.
    const AmRxOccurrenceOverride* GetOccurrenceOverride() const { return suppressed_ ? nullptr : &override_; }

    /// The numbers of the override bodies, oldest first. `includeConsumed` adds those of which nothing is left.
    std::vector<std::uint32_t> GetLeafBodyNodeIds(bool solidsOnly, bool includeConsumed) const;

    /// By its number, or by the id of the body that it replaces; empty when there is none.
    RSeRef<AmRxOverrideBody> GetOverrideBody(std::uint32_t number) const;
    RSeRef<AmRxOverrideBody> FindReplacement(std::uint32_t originalId) const;

    /// Null for a body that no feature touches.
    const AmRxParticipant* FindParticipant(std::uint32_t originalId) const;

    // Authoring.
    void Replace(std::uint32_t originalId, RSeRef<AmRxOverrideBody> body, const AmRxParticipant& participant);
    void SetSuppressed(bool suppressed) {
        suppressed_ = suppressed;
        RSe::NoteModelEdit();
    }

private:
    struct Replacement {
        RSeRef<AmRxOverrideBody> body;
        AmRxParticipant participant;
    };

    RDxPassiveOccPath path_;
    AmRxOccurrenceOverride override_;
    std::map<std::uint32_t, Replacement> replacementByOriginal_;
    bool suppressed_ = false;
};
