#include "host/document/UFRxInstance.h"

#include "host/document/FWxSceneDoc.h"
#include "host/document/UFRxRep.h"

RSeRef<UFRxInstance> UFRxInstance::Create(FWxSceneDoc& owner, const std::wstring& path) {
    if (UFRxRep* rep = owner.GetUFRxRep()) rep->AddReference(path);
    return owner.GetRSeDb().New<UFRxInstance>(path);
}
