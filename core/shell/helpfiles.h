#pragma once
// The help window: five sections, the topics of the chosen one, and the chosen
// topic's document. Closing it discards it, so each opening starts afresh.
#include <string_view>
#include <vector>

#include "kernel/elements.h"
#include "kernel/window.h"
#include "shell/styled_text.h"

namespace tamsel {

class Helpfiles : public Window {
 public:
  using Window::Window;
  void Form_Load() override;

  static constexpr const char* kTitle = "Help Topics";
  static constexpr const char* kPrompt = "Select a topic...";
  static constexpr const char* kNoSection = "Select help section above";

  ListBox topiclist;   // the sections
  ListBox topiclist2;  // the topics of the chosen section
  bool thetextVisible = false;
  StyledDocument thetext;
  Picture Image1{"\\art\\close.bmp"};

  void topiclist_Click(int row);
  void topiclist2_Click(int row);
  void Image1_Click();
};

// Where the topic files lie below the asset folder.
inline constexpr std::string_view kHelpFolder = "\\helpfiles\\";

// The file of a topic caption, such as "humidity.rtf"; empty for a row that is no topic.
std::string_view HelpTopicFile(std::string_view caption);
// Every topic file the window can open, each once, in the order of the topic list.
std::vector<std::string_view> HelpTopicFiles();

}  // namespace tamsel
