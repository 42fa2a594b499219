#include "producer/VelkorProducerImpl.h"

#include "kvx/api/Exceptions.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "producer/core/Labels.h"
#include "producer/core/Lookup.h"
#include "producer/core/RunRegistries.h"
#include "producer/file/VelkorFile.h"
#include "producer/file/VelkorReferenceFile.h"

namespace {

void ClearRegistries() {
    ClearInstanceIds();
    ClearPathRegistry();
    ClearMeshesBesideBodies();
    ClearDocumentLengthUnits();
    ClearComponentFileIds();
}

}  // namespace

VelkorProducerImpl::VelkorProducerImpl(FWxSceneDoc* doc, VelkorProducerOptions* options)
    : VelkorProducerImplBase(options), document_(doc) {}

VelkorProducerImpl::~VelkorProducerImpl() {
    // The process-wide state belongs to the run that is current; one that never began has none of its own.
    if (IsOtherProducerImplCurrent(this)) return;

    SetCurrentProducerImpl(nullptr);
    DestroyObjects();
    ClearRegistries();
    ResetLabelCounters();
}

bool VelkorProducerImpl::FindObjectIdForPath(const KVX::UTF16String& path, KVX::UTF8String& id) const {
    return Lookup(idsByLowerCasePath_, KVX::UTF16String(path).ToLower(), id);
}

void VelkorProducerImpl::RegisterObjectIdForPath(const KVX::UTF16String& path, const KVX::UTF8String& id) {
    idsByLowerCasePath_.Assign(KVX::UTF16String(path).ToLower(), id);
}

void VelkorProducerImpl::CheckMayBegin() const {
    if (IsOtherProducerImplCurrent(this)) {
        throw KVX::GeneralException(
            "Another producer of a whole document is running: destroy it before this one begins.");
    }
}

void VelkorProducerImpl::Begin(const KVX::IdSet& typeIds, const KVX::FilterOptions* filter,
                               const KVX::EventManager* events) {
    commonTextureRequested_ = typeIds.Contains(kCommonTextureConsumerTypeId);
    SetExtensionTypeIds(typeIds);
    filter_ = filter;
    events_ = events;
    pmiEnabled_ = filter != nullptr && filter->pmiAndViews;
    structureOnly_ = filter != nullptr && filter->structureOnly;
    SetCurrentProducerImpl(this);

    if (GetOptions()->ExportIFileOnly()) {
        RegisterRoot(std::make_unique<VelkorReferenceFile>(document_, /*isRoot=*/true, nullptr)).BuildReferenceTree();
    } else {
        RegisterRoot(std::make_unique<VelkorFile>(document_, events)).LoadRootComponent();
    }
}
