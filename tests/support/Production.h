#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "host/document/FWxSceneDoc.h"
#include "kvx/api/EventManager.h"
#include "kvx/api/FilterOptions.h"
#include "kvx/api/IFile.h"
#include "kvx/api/IdSet.h"
#include "kvx/extension_data/Json.h"
#include "producer/VelkorProducer.h"
#include "producer/core/VelkorProducerOptions.h"
#include "support/GraphChecker.h"

using Options = VelkorProducerOptions;

/// What a consumer asks for:
///
///     {.geometry = SourceGeometryOptionsEnum::kBodyMeshes, .on = {&Options::SetUseLOD1Mesh}, .filter = {.sketches =
///     true}}
struct Settings {
    using Setter = void (Options::*)(bool);

    /// The next three members change these.
    Options options;
    std::optional<SourceGeometryOptionsEnum> geometry;
    std::vector<Setter> on;
    std::vector<Setter> off;
    KVX::FilterOptions filter;
    KVX::IdSet typeIds;
    /// The producer is given null pointers.
    bool withoutFilter = false;
    bool withoutEvents = false;
};

/// A producer that has begun and has been asked nothing yet, with all that it borrows. For tests of the order of
/// requests; the others use `Produce`. Let one end before the next begins, as only one run is active at a time.
class Production {
public:
    explicit Production(FWxSceneDoc& document, const Settings& settings = {}) : Production(settings) {
        Begin(std::make_unique<VelkorProducer>(&document, &loans_->options), settings);
    }

    /// Per body, of one instance record or a vector of them. The producer's document may be null.
    template <typename Instances>
    Production(FWxSceneDoc* document, Instances instances, const Settings& settings) : Production(settings) {
        Begin(std::make_unique<VelkorProducer>(document, &loans_->options, instances), settings);
    }
    template <typename Instances>
    Production(FWxSceneDoc& document, Instances instances, const Settings& settings)
        : Production(&document, std::move(instances), settings) {}

    Production(Production&&) = default;
    Production& operator=(Production&&) = delete;
    ~Production() = default;

    KVX::IProducer& Producer() const { return *producer_; }
    const std::vector<KVX::ExceptionEvent>& Events() const { return loans_->events.Events(); }

    /// Throws, and so fails the test, when the id does not load as a `T`.
    template <typename T = KVX::IObject>
    T& Load(const KVX::UTF8String& id) const {
        auto* object = dynamic_cast<T*>(producer_->Load(id));
        if (!object) throw std::runtime_error("\"" + id.Str() + "\" does not load as the kind expected.");
        return *object;
    }

    KVX::IFile& RootFile() const { return Load<KVX::IFile>(producer_->RootObjectId().Id()); }

    /// The first child of the root file.
    template <typename T>
    T& Root() const {
        return Load<T>(RootFile().ChildId(0).Id());
    }

    /// Loads the whole graph and fails the test when it is broken.
    GraphWalk Check() const;

private:
    struct Loans {
        Options options;
        KVX::FilterOptions filter;
        KVX::EventManager events;
    };

    explicit Production(const Settings& settings);
    void Begin(std::unique_ptr<VelkorProducer> producer, const Settings& settings);

    std::unique_ptr<Loans> loans_;
    std::unique_ptr<VelkorProducer> producer_;
};

/// The object's extension data of that type; null when it is not specified or has no content.
KVX::Json DataOf(KVX::IObject& object, const KVX::UTF8String& typeId);

/// The object's change key; empty when it is not specified.
KVX::UTF8String ChangeKeyOf(KVX::IObject& object,
                            KVX::SnapshotVersionEnum version = KVX::SnapshotVersionEnum::kVersion2);
