#pragma once
// The drawn combo box on screen: a face with the editable text and the arrow
// button, and the list that drops below it in a window of its own. It paints
// what its control says and passes it the player's input.
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>
#include <utility>

#include "widgets/control_painting.h"
#include "widgets/s_combo_box.h"

namespace tamsel {

class ComboListWindow;

class DrawnCombo : public QWidget {
 public:
  DrawnCombo(QWidget* parent, const std::string& name, const DesignSettings& design);
  ~DrawnCombo() override;
  SComboBox& control() { return control_; }
  const SComboBox& control() const { return control_; }
  // The open list, or none.
  QWidget* ListWindow() const;
  QLineEdit& FaceText() const { return *face_; }
  // Where the items' pictures come from; without one they show as empty squares.
  void SetPictureSource(PictureSource pictures) { pictures_ = std::move(pictures); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowControl();
  void ShowFaceText();
  void ShowList();
  void KeepMinimumSize();
  void PaintSurface();
  void PlaceFaceText();
  void PaintChosenItem(QPainter& painter);
  bool PassKey(const QKeyEvent& key);

  SComboBox control_;
  PictureSource pictures_;
  QImage surface_;
  QLineEdit* face_;
  ComboListWindow* list_;
};

}  // namespace tamsel
