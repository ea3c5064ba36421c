// What the Tools menu does with a data-link control.
#pragma once

class QWidget;

namespace sorvane {

class DataImport;
class Workspace;

// Opens the control's own settings window.
void ShowLinkProperties(Workspace& workspace, DataImport& link);

// Asks, and then empties the folders in which the control keeps its downloads. Without the control there is no such
// folder, which its own warning tells, alone.
void DeleteLinkCache(QWidget* parent, const Workspace& workspace, DataImport& link);

}  // namespace sorvane
