#pragma once

#include <vector>

#include "pmi/semantic/VelkorPMIAnnotation.h"

/// A datum identifier. It gives a datum, and makes a datum feature of what it points at, directly or through the
/// annotation to which it is attached. Without such a feature it gives no datum.
class VelkorPMIDatumId final : public VelkorPMIAnnotation {
public:
    using VelkorPMIAnnotation::VelkorPMIAnnotation;

    /// Empty until a conversion has succeeded.
    const KVX::UTF8String& DatumId() const { return datumId_; }

    /// The datum feature.
    std::vector<KVX::UTF8String> CollectSemanticObjects() const override;

private:
    bool CreateSemanticPMI() override;
    std::vector<RSeRef<DUx3DAnnotation>> Prerequisites() const override;

    KVX::UTF8String ReadDatumLabel() const;
    void FindTargetFeature();
    void FindTargetThroughAnnotation(RSeRef<DUx3DAnnotation> annotation);

    /// The annotation to which this one is attached, past any frames without a callout; empty when there is none.
    RSeRef<DUx3DAnnotation> Anchor() const;

    /// Makes the datum feature of that object the target, and leaves none when it has none. The object may be gone
    /// afterwards, and `objectId` with it.
    void TakeFeatureOf(const KVX::UTF8String& objectId);

    KVX::UTF8String datumId_;
    KVX::UTF8String featureId_;
};
