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
    std::vector<RSeRef<DUx3DAnnotation>> Prerequisites() const override;

    void BuildGeneralNote();

    /// The note belongs to this annotation's record.
    const PMI3DAExtensionData::SimpleNote& MakeSimpleNote(std::wstring_view text);

    void ConvertEmbeddedFrame(std::size_t index, PMI3DAExtensionData::GeneralNote& whole);

    std::vector<KVX::UTF8String> createdIds_;
};
