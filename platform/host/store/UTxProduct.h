#pragma once

#include <string>

/// The names and the edition of the running host.
namespace UTxUtil {

enum class Edition { kStandard, kAmbra };

Edition GetEdition();
std::wstring GetCompanyName();

/// The name of the running edition.
std::wstring GetProductName();

/// The name that the host writes into its files, whatever the edition.
std::wstring GetEmbeddedProductName();

}  // namespace UTxUtil

struct FWxQualifierIsVelkorAmbra {
    static bool Instance() { return UTxUtil::GetEdition() == UTxUtil::Edition::kAmbra; }
};

namespace UTxUtil {

// Authoring.
void SetEdition(Edition edition);

}  // namespace UTxUtil
