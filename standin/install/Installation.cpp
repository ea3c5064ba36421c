/*
 * Opens a program folder for use without windows; messages go to stderr and are answered at once.
 */
#include "standin/install/Installation.h"

#include <cstdio>

namespace standin {

using sorvane::Answer;
using sorvane::Buttons;

Answer TerminalMessenger::Show(sorvane::MessageKind /*kind*/, const QString& text, Buttons buttons) {
  std::fprintf(stderr, "%s\n", qUtf8Printable(text));
  return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

Installation::Installation(const QString& programFolder, const platform::Clock& clock)
    : config(programFolder, clock, messenger_),
      log(config, clock, messenger_),
      store(config, log),
      services{config, log, store, clock, messenger_} {
  // The settings are read last, when the messenger that config was given and all the other members
  // exist.
  config.LoadConfig();
}

}  // namespace standin
