// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop-entry file as another program left it: its group, Type and Exec
// keys read, the command split by the quoting rules and the documents put
// in place of the field codes, its list of document types, its localised
// name and its icon. Whatever the file says, an application's every command
// starts with its program, each listed type is one non-empty name, and an
// icon is a PNG file, never a path the entry made up from a name.

#include "ProcessInternals.h"

#include <toolbox/LaunchServices.h>

#include <string>
#include <vector>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("entry.desktop", data, size);
  const std::vector<std::string> documents{"/tmp/a b/%f \"x\".tif", "/tmp/second %% doc.tif"};
  std::string program;
  const bool application = proc::DesktopEntryProgram(path, &program);
  std::vector<std::vector<std::string>> commands;
  if ((proc::DesktopEntryCommands(path, documents, &commands) == noErr) != application)
    fuzz::Broken("the program and the commands disagree on an application");
  std::vector<std::string> types;
  if (TBDesktopEntryMimeTypes(path.c_str(), &types))
    for (const std::string& t : types)
      if (t.empty() || t.find(';') != std::string::npos) fuzz::Broken("a document type that is not one name");
  std::string name, icon;
  if (TBDesktopEntryDisplayName(path.c_str(), &name) && name.empty()) fuzz::Broken("an empty name");
  if (TBDesktopEntryIconPath(path.c_str(), 32, &icon) &&
      (icon.size() < 4 || icon.compare(icon.size() - 4, 4, ".png") != 0))
    fuzz::Broken("an icon that is no PNG file");
  if (!application) return 0;
  if (commands.empty() || commands.size() > documents.size()) fuzz::Broken("no command, or one too many");
  for (const std::vector<std::string>& command : commands)
    if (command.empty() || command[0] != program) fuzz::Broken("a command does not start with its program");
  return 0;
}
