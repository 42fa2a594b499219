#include "host/annotation/IFxStandardUtil.h"

#include "host/document/FWxSceneDoc.h"

const GRxTextStyle* IFxStandardUtil::GetTextStyle(std::uint32_t number) const {
    const auto found = textStyles_.find(number);
    return found != textStyles_.end() ? &found->second : nullptr;
}

const UTxGUID& UTxGuidForIFxStandardUtil() {
    static const UTxGUID id = UTxGUID::FromName(L"IFxStandardUtil");
    return id;
}

const GRxTextStyle* FindTextStyle(FWxSceneDoc* document, std::uint32_t number) {
    const RSe::InterfaceSet* services = FWx::InterfaceSet(document);
    const auto* standard = services != nullptr ? services->Find<IFxStandardUtil>(UTxGuidForIFxStandardUtil()) : nullptr;
    return standard != nullptr ? standard->GetTextStyle(number) : nullptr;
}
