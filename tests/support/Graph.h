#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kvx/api/VisitObject.h"
#include "support/GraphChecker.h"
#include "support/Production.h"

/// A production whose whole graph has been loaded and checked. Lists are in the order of the walk: depth first,
/// children in index order, a shared object where it is first met. They leave out what has been disposed since.
class Graph : public Production {
public:
    explicit Graph(Production production) : Production(std::move(production)), walk_(Check()) {}

    template <typename T = KVX::IObject>
    std::vector<T*> All() const {
        return Select<T>(walk_.ids);
    }

    /// The children that the walk was given, as `KVX::ObjectUtil::ChildIds` defines them.
    template <typename T = KVX::IObject>
    std::vector<T*> Children(const KVX::IObject& parent) const {
        return Select<T>(walk_.children.at(parent.Id()));
    }

    template <typename T = KVX::IObject>
    std::vector<std::string> Labels() const {
        return LabelsOf(All<T>());
    }

    template <typename T = KVX::IObject>
    std::vector<std::string> Ids() const {
        return IdsOf(All<T>());
    }

    /// The first `T` with that label. Throws when there is none.
    template <typename T>
    T& Find(const KVX::UTF16String& label) const {
        for (T* object : All<T>()) {
            if (object->Label() == label) return *object;
        }
        throw std::runtime_error("No object of the kind expected is labelled \"" + KVX::UTF8String(label).Str() +
                                 "\".");
    }

    /// Throws unless there is exactly one `T`.
    template <typename T>
    T& Only() const {
        const std::vector<T*> all = All<T>();
        if (all.size() != 1) {
            throw std::runtime_error(std::to_string(all.size()) + " objects are of the kind expected.");
        }
        return *all.front();
    }

    template <typename T>
    static std::vector<std::string> LabelsOf(const std::vector<T*>& objects) {
        std::vector<std::string> labels;
        labels.reserve(objects.size());
        for (const T* object : objects) labels.push_back(KVX::UTF8String(object->Label()).Str());
        return labels;
    }

    template <typename T>
    static std::vector<std::string> IdsOf(const std::vector<T*>& objects) {
        std::vector<std::string> ids;
        ids.reserve(objects.size());
        for (const T* object : objects) ids.push_back(object->Id().Str());
        return ids;
    }

private:
    template <typename T>
    std::vector<T*> Select(const KVX::IdSet& ids) const {
        std::vector<T*> objects;
        for (const KVX::UTF8String& id : ids) {
            if (auto* object = dynamic_cast<T*>(Producer().Load(id))) objects.push_back(object);
        }
        return objects;
    }

    GraphWalk walk_;
};

/// Drives a producer over a document, or its builder, as a thorough consumer does.
inline Graph Produce(FWxSceneDoc& document, const Settings& settings = {}) {
    return Graph(Production(document, settings));
}

/// The same with the per-body producer, over one instance record or a vector of them. The producer's document may be
/// null.
template <typename Instances>
Graph ProducePerBody(FWxSceneDoc* document, Instances instances, const Settings& settings = {}) {
    return Graph(Production(document, std::move(instances), settings));
}
template <typename Instances>
Graph ProducePerBody(FWxSceneDoc& document, Instances instances, const Settings& settings = {}) {
    return ProducePerBody(&document, std::move(instances), settings);
}
