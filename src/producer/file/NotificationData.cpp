#include "producer/file/NotificationData.h"

#include <cstddef>

#include "host/document/FWxDesignViewManager.h"
#include "host/document/FWxSceneDoc.h"
#include "host/document/IFxAssembly.h"
#include "host/document/UFRxRep.h"

namespace {

using Record = NuvexaExtensionData::NUVXUFRNotificationExtensionData;

void CopyFields(const UFRxNotificationRecord& source, Record& record, void (Record::*add)(Record::Field)) {
    for (std::size_t index = 0; index < source.Fields(); ++index) {
        const UFRxNotificationField& field = source.Field(index);
        (record.*add)({.name = KVX::UTF16String(field.name), .value = KVX::UTF16String(field.value)});
    }
}

void AddActiveDesignView(const FWxSceneDoc& document, Record& record) {
    const RSeRef<FWxDesignView> view = ShownDesignView(&document);
    const UFRxState* state = view ? view->GetUFRxState() : nullptr;
    if (state == nullptr) return;
    CopyFields(state->NotificationRecord(), record, &Record::AddDVNotificationField);
    record.SetActiveDVName(KVX::UTF16String(state->Name()));
    record.SetActiveDVStateID(state->StateID());
}

void AddActivePositionalRep(FWxSceneDoc& document, const UFRxComponent& component, Record& record) {
    const auto* assembly = document.Interfaces().Find<IFxAssembly>(UTxGuidForIFxAssembly());
    const UFRxState* state = assembly != nullptr ? component.StateByID(assembly->ActivePRStateID()) : nullptr;
    if (state == nullptr) return;
    CopyFields(state->NotificationRecord(), record, &Record::AddPRNotificationField);
    record.SetActivePRName(KVX::UTF16String(state->Name()));
    record.SetActivePRStateID(state->StateID());
}

}  // namespace

Record ReadNotificationData(FWxSceneDoc& document) {
    Record record;
    AddActiveDesignView(document, record);

    UFRxRep* rep = document.GetUFRxRep();
    if (const UFRxComponent* component = rep != nullptr ? rep->Component() : nullptr) {
        CopyFields(component->NotificationRecord(), record, &Record::AddNotificationField);
        AddActivePositionalRep(document, *component, record);
    }
    return record;
}
