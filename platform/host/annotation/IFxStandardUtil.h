#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "host/scene/GRxTextStyle.h"
#include "host/store/InterfaceSet.h"

class FWxSceneDoc;

/// The service of a document that knows the text styles of its drafting standard.
class IFxStandardUtil : public RSe::Interface {
public:
    /// Null for a number that names no style.
    const GRxTextStyle* GetTextStyle(std::uint32_t number) const;

    // Authoring.
    void SetTextStyle(std::uint32_t number, GRxTextStyle style) { textStyles_[number] = std::move(style); }

private:
    std::map<std::uint32_t, GRxTextStyle> textStyles_;
};

const UTxGUID& UTxGuidForIFxStandardUtil();

/// Null without a document, without the service, and without such a style.
const GRxTextStyle* FindTextStyle(FWxSceneDoc* document, std::uint32_t number);
