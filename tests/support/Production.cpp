/*
 * Starts a producer on the options, filter and events that a Production owns, and turns a broken
 * graph into test failures. The constructor has to fill the loans first, because the producer is
 * built with a pointer to the options and Begin hands it the others.
 */
#include "support/Production.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

Production::Production(const Settings& settings)
    : loans_(std::make_unique<Loans>(Loans{.options = settings.options, .filter = settings.filter})) {
    Options& options = loans_->options;
    if (settings.geometry) options.SetSourceGeometryOptions(*settings.geometry);
    for (const Settings::Setter set : settings.on) (options.*set)(true);
    // Applied last, so a setter listed in both `on` and `off` ends up off.
    for (const Settings::Setter set : settings.off) (options.*set)(false);
}

void Production::Begin(std::unique_ptr<VelkorProducer> producer, const Settings& settings) {
    producer_ = std::move(producer);
    producer_->BeginProcess(settings.typeIds, settings.withoutFilter ? nullptr : &loans_->filter,
                            settings.withoutEvents ? nullptr : &loans_->events);
}

GraphWalk Production::Check() const {
    using enum SourceGeometryOptionsEnum;
    const SourceGeometryOptionsEnum geometry = loans_->options.GetSourceGeometryOptions();
    // A structure-only filter rules out both forms, whatever the geometry option says.
    const bool bodies = !loans_->filter.structureOnly;
    const BodyForms forms{.breps = bodies && (geometry == kBreps || geometry == kBrepsAndBodyMeshes),
                          .meshes = bodies && (geometry == kBodyMeshes || geometry == kBrepsAndBodyMeshes)};
    GraphWalk walk = CheckGraph(*producer_, forms);
    // ADD_FAILURE does not stop the test, so every problem is listed and the walk is still
    // returned.
    for (const std::string& problem : walk.problems) ADD_FAILURE() << "Broken graph: " << problem;
    return walk;
}

KVX::Json DataOf(KVX::IObject& object, const KVX::UTF8String& typeId) {
    KVX::ExtensionDataContent content;
    if (!IsSpecified(object.ExtensionDataByTypeId(typeId, content)) || content.Data().IsEmpty()) return {};
    EXPECT_EQ(content.TypeId(), typeId);
    return KVX::Json::Parse(content.Data());
}

KVX::UTF8String ChangeKeyOf(KVX::IObject& object, KVX::SnapshotVersionEnum version) {
    KVX::UTF8String key;
    return IsSpecified(object.ChangeKey(version, key)) ? key : KVX::UTF8String();
}
