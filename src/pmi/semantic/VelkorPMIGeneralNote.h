#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "kvx/pmi/Note.h"
#include "pmi/semantic/VelkorPMIAnnotation.h"

/// A note about the part as a whole. Each stretch of its text gives a simple note and each frame in it its tolerances;
/// a general note lists these when there are several.
class VelkorPMIGeneralNote final : public VelkorPMIAnnotation {
public:
    using VelkorPMIAnnotation::VelkorPMIAnnotation;

    /// The pieces in reading order, then the general note.
    std::vector<KVX::UTF8String> CollectSemanticObjects() const override { return createdIds_; }

private:
    bool CreateSemanticPMI() override;

    void BuildGeneralNote(std::wstring_view text);
    void MakeSimpleNote(std::wstring_view text, PMI3DAExtensionData::GeneralNote& whole);
    void ConvertEmbeddedFrame(std::size_t index, PMI3DAExtensionData::GeneralNote& whole);

    std::vector<KVX::UTF8String> createdIds_;
};
