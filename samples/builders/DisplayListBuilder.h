#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "host/assets/GRxColor.h"
#include "host/document/FWxSceneDoc.h"
#include "host/scene/SMxDisplayList.h"

namespace samples {

/// The text style that `DisplayListBuilder::Text` gives to its document.
inline constexpr std::uint32_t kTextStyleNumber = 1;
inline constexpr const wchar_t* kTextFont = L"Drafting Sans";
inline constexpr double kTextHeight = 0.35;
inline constexpr double kTextAdvance = 0.25;

/// A handle to one display list. The drawing aids work in the xy plane of the list.
class DisplayListBuilder {
public:
    /// A new, empty list that nothing shows yet.
    explicit DisplayListBuilder(FWxSceneDoc& document) : list_(document.GetRSeDb().New<SMxDisplayList>()) {}
    explicit DisplayListBuilder(RSeRef<SMxDisplayList> list) : list_(list) {}

    /// Adds an item of any class.
    template <typename Item, typename... Arguments>
    DisplayListBuilder Add(Arguments&&... arguments) const {
        list_->Add(list_->Database()->New<Item>(std::forward<Arguments>(arguments)...));
        return *this;
    }

    DisplayListBuilder Line(const OxGePoint3d& start, const OxGePoint3d& end) const;
    DisplayListBuilder Text(std::wstring text, const OxGePoint3d& position = {},
                            const OxGeVector3d& direction = OxGeVector3d::kXAxis) const;

    /// Adds a list, and answers that one.
    DisplayListBuilder Nested() const;

    // These apply to the whole list.
    DisplayListBuilder Transform(const OxGeMatrix3d& transform) const;
    DisplayListBuilder Colour(const GRxColor& colour) const;
    DisplayListBuilder AlwaysReadable(const OxGePoint3d& pivot) const;

    /// An arrow from `knee` to `tip`, and the text beside the knee, on the side away from the tip.
    DisplayListBuilder Leader(const OxGePoint3d& tip, const OxGePoint3d& knee, const std::wstring& text) const;

    /// Extension lines from the two points along `offset`, arrows between their ends, and the text half way.
    DisplayListBuilder Dimension(const OxGePoint3d& from, const OxGePoint3d& to, const OxGeVector3d& offset,
                                 const std::wstring& text) const;

    RSeRef<SMxDisplayList> List() const { return list_; }

private:
    void Arrowhead(const OxGePoint3d& tip, const OxGePoint3d& from) const;
    void CentredText(const std::wstring& text, const OxGePoint3d& centre) const;

    RSeRef<SMxDisplayList> list_;
};

}  // namespace samples
