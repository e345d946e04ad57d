#include "platform/vcl/dialogs/CommonDialog.h"

#include "platform/core/ClassBuilder.h"

const TClassInfo& TCommonDialog::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TCommonDialog>("TCommonDialog", TComponent::StaticClass())
          .Property("HelpContext", &TCommonDialog::HelpContext, &TCommonDialog::SetHelpContext).Default(0)
          .Property("OnClose", &TCommonDialog::OnClose, &TCommonDialog::SetOnClose)
          .Property("OnShow", &TCommonDialog::OnShow, &TCommonDialog::SetOnShow)
          .Build();
  return info;
}
