#pragma once

/// Which state of a document the translator utilities report.
enum class TUxViewTypeEnum {
    kActiveView = 0,  ///< As the active design view shows it.
    kMasterView = 1,  ///< As modelled, with no design view applied.
};
