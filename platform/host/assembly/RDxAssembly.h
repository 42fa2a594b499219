#pragma once

#include <string>
#include <utility>

#include "host/assembly/AmRxAssembly.h"
#include "host/assembly/RDxComponentInstance.h"
#include "host/document/RDxComponent.h"
#include "host/store/RSeAllocator.h"
#include "host/store/UTxGUID.h"

/// The model of an assembly document.
class RDxAssembly : public RDxComponent {
public:
    RDxAssembly(std::wstring name, RSeRef<AmRxAssembly> data) : RDxComponent(std::move(name)), data_(data) {}

    /// In the order of their placing.
    const RSeVector<RSeRef<RDxComponentInstance>>& GetInstances() const { return instances_; }

    RSeRef<AmRxAssembly> GetData() const { return data_; }

    /// That of the assembly's file.
    UTxGUID GetGuid() const;

    /// The id of the active positional representation; nil while the master one is active.
    const UTxGUID& GetActivePRId() const { return activePR_; }

    // Authoring.
    /// The transform of `graphics` is the occurrence's place in the master positional representation.
    void AddInstance(RSeRef<RDxComponentInstance> instance, SMxSceneNode& graphics);
    void ActivatePR(const UTxGUID& id) { activePR_ = id; }

private:
    RSeVector<RSeRef<RDxComponentInstance>> instances_;
    RSeRef<AmRxAssembly> data_;
    UTxGUID activePR_;
};

/// The occurrences of an assembly as a range, in the host's order; an empty handle has none.
class RDxComponentInstanceIterator {
public:
    explicit RDxComponentInstanceIterator(RSeRef<RDxAssembly> assembly) {
        if (assembly) instances_ = assembly->GetInstances();
    }

    auto begin() const { return instances_.begin(); }
    auto end() const { return instances_.end(); }

private:
    RDxOccurrencePath::Span instances_;
};
