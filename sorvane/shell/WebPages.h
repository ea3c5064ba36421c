#pragma once

class QWidget;

namespace sorvane {

struct Settings;

enum class WebPage { Help, Blog, InetIdEntry, CentralSignUp, RegionalInstaller, RegionalSignUp };

// Opens the page in the user's browser. While its host is not set, a box names the setting instead.
void OpenWebPage(QWidget* parent, const Settings& settings, WebPage page);

}  // namespace sorvane
