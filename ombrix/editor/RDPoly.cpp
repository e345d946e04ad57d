#include "ombrix/editor/RDPoly.h"

#include <array>

#include "ombrix/editor/RgnLines.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/TextCase.h"
#include "platform/vcl/dialogs/Dialogs.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/GroupBox.h"
#include "platform/vcl/stdctrls/Label.h"

namespace {

const char* const kTerminatorItem = " ";

// A black arrow on an olive ground, which the button takes as transparent (its lower-left pixel).
void DrawArrowGlyph(TBitBtn& button, bool up) {
  TBitmap glyph;
  glyph.SetSize(11, 7);
  TCanvas& canvas = *glyph.Canvas();
  canvas.Brush()->SetColor(clOlive);
  canvas.FillRect({0, 0, 11, 7});
  canvas.Brush()->SetColor(clBlack);
  canvas.Pen()->SetColor(clBlack);
  const std::array<TPoint, 3> upArrow{TPoint{5, 1}, TPoint{9, 5}, TPoint{1, 5}};
  const std::array<TPoint, 3> downArrow{TPoint{1, 1}, TPoint{9, 1}, TPoint{5, 5}};
  canvas.Polygon(up ? upArrow : downArrow);
  button.SetGlyph(&glyph);
}

}  // namespace

const TClassInfo& TPolyEditDlg::StaticClass() {
  static const TClassInfo info = TClassBuilder<TPolyEditDlg>("TPolyEditDlg", TForm::StaticClass())
      .Property("ListBox", &TPolyEditDlg::ListBox, FieldSetter(&TPolyEditDlg::ListBox)).Stored(false)
      .Property("Label1", &TPolyEditDlg::Label1, FieldSetter(&TPolyEditDlg::Label1)).Stored(false)
      .Property("Label2", &TPolyEditDlg::Label2, FieldSetter(&TPolyEditDlg::Label2)).Stored(false)
      .Property("EditX", &TPolyEditDlg::EditX, FieldSetter(&TPolyEditDlg::EditX)).Stored(false)
      .Property("EditY", &TPolyEditDlg::EditY, FieldSetter(&TPolyEditDlg::EditY)).Stored(false)
      .Property("BtnAdd", &TPolyEditDlg::BtnAdd, FieldSetter(&TPolyEditDlg::BtnAdd)).Stored(false)
      .Property("BtnDel", &TPolyEditDlg::BtnDel, FieldSetter(&TPolyEditDlg::BtnDel)).Stored(false)
      .Property("BtnUp", &TPolyEditDlg::BtnUp, FieldSetter(&TPolyEditDlg::BtnUp)).Stored(false)
      .Property("BtnDown", &TPolyEditDlg::BtnDown, FieldSetter(&TPolyEditDlg::BtnDown)).Stored(false)
      .Property("RGroupF", &TPolyEditDlg::RGroupF, FieldSetter(&TPolyEditDlg::RGroupF)).Stored(false)
      .Property("BtnOK", &TPolyEditDlg::BtnOK, FieldSetter(&TPolyEditDlg::BtnOK)).Stored(false)
      .Property("BtnCancel", &TPolyEditDlg::BtnCancel, FieldSetter(&TPolyEditDlg::BtnCancel)).Stored(false)
      .Method("BtnAddClick", &TPolyEditDlg::BtnAddClick)
      .Method("BtnDelClick", &TPolyEditDlg::BtnDelClick)
      .Method("BtnUpClick", &TPolyEditDlg::BtnUpClick)
      .Method("BtnDownClick", &TPolyEditDlg::BtnDownClick)
      .Method("BtnOKClick", &TPolyEditDlg::BtnOKClick)
      .Method("ListBoxDrawItem", &TPolyEditDlg::ListBoxDrawItem)
      .Build();
  return info;
}

TPolyEditDlg::TPolyEditDlg(TComponent* owner) : TForm(owner) {
  ReadDesign();
  DrawArrowGlyph(*BtnUp, true);
  DrawArrowGlyph(*BtnDown, false);
  ListBox->Items()->Add(kTerminatorItem);
}

int TPolyEditDlg::Terminator() const { return ListBox->Items()->Count() - 1; }

std::string TPolyEditDlg::Execute(const std::string& params) {
  RGroupF->SetItemIndex(!params.empty() && UpCase(params[0]) == 'L' ? 0 : 1);
  const std::string points = params.empty() ? std::string() : params.substr(1);
  for (std::size_t start = 0; start < points.size();) {
    const std::size_t xEnd = points.find(',', start);
    const std::string x = points.substr(start, xEnd == std::string::npos ? std::string::npos : xEnd - start);
    std::string y;
    start = std::string::npos;
    if (xEnd != std::string::npos) {
      const std::size_t yEnd = points.find(',', xEnd + 1);
      y = points.substr(xEnd + 1, yEnd == std::string::npos ? std::string::npos : yEnd - xEnd - 1);
      if (yEnd != std::string::npos) start = yEnd + 1;
    }
    ListBox->Items()->Insert(Terminator(), x + "," + y);
  }
  if (ShowModal() != mrOk) return {};
  std::string result(1, RGroupF->ItemIndex() == 0 ? 'L' : 'W');
  for (int i = 0; i < Terminator(); ++i) result += (i > 0 ? "," : "") + ListBox->Items()->Strings(i);
  return result;
}

void TPolyEditDlg::BtnAddClick(TObject*) {
  if (!Check(EditX->Text()) || !Check(EditY->Text())) {
    ShowMessage("Syntax error in coordiantes");
    return;
  }
  const std::string point = UpperCase(EditX->Text()) + "," + UpperCase(EditY->Text());
  const int selected = ListBox->ItemIndex();
  if (selected < 0) {
    ListBox->Items()->Insert(Terminator(), point);
  } else {
    ListBox->Items()->Insert(selected, point);
    ListBox->SetItemIndex(selected + 1);
  }
}

void TPolyEditDlg::BtnDelClick(TObject*) {
  const int selected = ListBox->ItemIndex();
  if (selected < 0 || selected == Terminator()) return;
  ListBox->Items()->Delete(selected);
  ListBox->SetItemIndex(selected);
}

void TPolyEditDlg::Swap(int a, int b) {
  TStrings& items = *ListBox->Items();
  const std::string first = items.Strings(a);
  items.SetStrings(a, items.Strings(b));
  items.SetStrings(b, first);
  ListBox->SetItemIndex(b);
}

void TPolyEditDlg::BtnUpClick(TObject*) {
  const int selected = ListBox->ItemIndex();
  if (selected > 0 && selected < Terminator()) Swap(selected, selected - 1);
}

void TPolyEditDlg::BtnDownClick(TObject*) {
  const int selected = ListBox->ItemIndex();
  if (selected >= 0 && selected < Terminator() - 1) Swap(selected, selected + 1);
}

void TPolyEditDlg::BtnOKClick(TObject*) {
  if (ListBox->Items()->Count() < 4) {
    ShowMessage("It bust be 3 or more points in polygon");
    return;
  }
  SetModalResult(mrOk);
}

void TPolyEditDlg::ListBoxDrawItem(TWinControl*, int index, TRect rect, TOwnerDrawState) {
  TCanvas& canvas = *ListBox->Canvas();
  const std::string item = ListBox->Items()->Strings(index);
  const std::size_t comma = item.find(',');
  const std::string x = item.substr(0, comma);
  const std::string y = comma == std::string::npos ? std::string() : item.substr(comma + 1);
  canvas.FillRect(rect);
  canvas.TextOut(rect.Left + 3, rect.Top + 1, x);
  // The y column starts in a clear band, so that a long x never runs into it.
  const int middle = (rect.Left + rect.Right) / 2;
  const TColor selectionColor = canvas.Brush()->Color();
  canvas.Brush()->SetColor(ListBox->Color());
  canvas.FillRect({middle - 4, rect.Top, middle + 4, rect.Bottom});
  canvas.Brush()->SetColor(selectionColor);
  canvas.Pen()->SetStyle(psSolid);
  canvas.Pen()->SetColor(clSilver);
  canvas.MoveTo(middle, rect.Top);
  canvas.LineTo(middle, rect.Bottom);
  canvas.TextOut(middle + 3, rect.Top + 1, y);
  canvas.MoveTo(rect.Left, rect.Bottom - 1);
  canvas.LineTo(rect.Right, rect.Bottom - 1);
}
