object ButtonsForm: TButtonsForm
  Left = 240
  Top = 160
  BorderStyle = bsDialog
  Caption = 'Button Components Demo'
  ClientHeight = 310
  ClientWidth = 327
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  Position = poScreenCenter
  OnCreate = FormCreate
  object GrpButton: TGroupBox
    Left = 8
    Top = 8
    Width = 311
    Height = 126
    Caption = 'TKelButton Demo:'
    TabOrder = 0
    object LblKind: TLabel
      Left = 136
      Top = 22
      Width = 160
      Height = 13
      AutoSize = False
      Caption = 'Button &Kind'
      FocusControl = CbxKind
    end
    object LblCustomText: TLabel
      Left = 136
      Top = 70
      Width = 160
      Height = 13
      AutoSize = False
      Caption = '&Custom text:'
      FocusControl = EdtCustomText
    end
    object BtnDemo: TKelButton
      Left = 28
      Top = 49
      Width = 82
      Height = 25
      Caption = 'Caption'
      TabOrder = 0
    end
    object CbxKind: TComboBox
      Left = 136
      Top = 38
      Width = 160
      Height = 21
      Style = csDropDownList
      DropDownCount = 12
      TabOrder = 1
      OnChange = CbxKindChange
      Items.Strings = (
        'kbkCustom'
        'kbkOk'
        'kbkCancel'
        'kbkCancelRus'
        'kbkCancelUkr'
        'kbkCancelFr'
        'kbkCancelPor'
        'kbkCancelEsp'
        'kbkCancelGer'
        'kbkCancelDan'
        'kbkCancelIta'
        'kbkCancelSwe'
        'kbkCancelDut'
        'kbkCancelPol'
        'kbkCancelHun'
        'kbkCancelTur'
        'kbkCancelSlk'
        'kbkHelp'
        'kbkHelpRus'
        'kbkHelpUkr'
        'kbkHelpFr'
        'kbkHelpPor'
        'kbkHelpEsp'
        'kbkHelpGer'
        'kbkHelpDan'
        'kbkHelpIta'
        'kbkHelpSwe'
        'kbkHelpDut'
        'kbkHelpPol'
        'kbkHelpHun'
        'kbkHelpTur'
        'kbkHelpSlk'
        'kbkYes'
        'kbkYesRus'
        'kbkYesUkr'
        'kbkYesFr'
        'kbkYesPor'
        'kbkYesEsp'
        'kbkYesGer'
        'kbkYesDan'
        'kbkYesIta'
        'kbkYesSwe'
        'kbkYesDut'
        'kbkYesPol'
        'kbkYesHun'
        'kbkYesTur'
        'kbkYesSlk'
        'kbkNo'
        'kbkNoRus'
        'kbkNoUkr'
        'kbkNoFr'
        'kbkNoPor'
        'kbkNoEsp'
        'kbkNoGer'
        'kbkNoDan'
        'kbkNoIta'
        'kbkNoSwe'
        'kbkNoDut'
        'kbkNoPol'
        'kbkNoHun'
        'kbkNoTur'
        'kbkNoSlk'
        'kbkClose'
        'kbkCloseRus'
        'kbkCloseUkr'
        'kbkCloseFr'
        'kbkClosePor'
        'kbkCloseEsp'
        'kbkCloseGer'
        'kbkCloseDan'
        'kbkCloseIta'
        'kbkCloseSwe'
        'kbkCloseDut'
        'kbkClosePol'
        'kbkCloseHun'
        'kbkCloseTur'
        'kbkCloseSlk'
        'kbkAbort'
        'kbkAbortRus'
        'kbkAbortUkr'
        'kbkAbortFr'
        'kbkAbortPor'
        'kbkAbortEsp'
        'kbkAbortGer'
        'kbkAbortDan'
        'kbkAbortIta'
        'kbkAbortSwe'
        'kbkAbortDut'
        'kbkAbortPol'
        'kbkAbortHun'
        'kbkAbortTur'
        'kbkAbortSlk'
        'kbkRetry'
        'kbkRetryRus'
        'kbkRetryUkr'
        'kbkRetryFr'
        'kbkRetryPor'
        'kbkRetryEsp'
        'kbkRetryGer'
        'kbkRetryDan'
        'kbkRetryIta'
        'kbkRetrySwe'
        'kbkRetryDut'
        'kbkRetryPol'
        'kbkRetryHun'
        'kbkRetryTur'
        'kbkRetrySlk'
        'kbkIgnore'
        'kbkIgnoreRus'
        'kbkIgnoreUkr'
        'kbkIgnoreFr'
        'kbkIgnorePor'
        'kbkIgnoreEsp'
        'kbkIgnoreGer'
        'kbkIgnoreDan'
        'kbkIgnoreIta'
        'kbkIgnoreSwe'
        'kbkIgnoreDut'
        'kbkIgnorePol'
        'kbkIgnoreHun'
        'kbkIgnoreTur'
        'kbkIgnoreSlk'
        'kbkAll'
        'kbkAllRus'
        'kbkAllUkr'
        'kbkAllFr'
        'kbkAllPor'
        'kbkAllEsp'
        'kbkAllGer'
        'kbkAllDan'
        'kbkAllIta'
        'kbkAllSwe'
        'kbkAllDut'
        'kbkAllPol'
        'kbkAllHun'
        'kbkAllTur'
        'kbkAllSlk'
        'kbkDone'
        'kbkDoneRus'
        'kbkDoneUkr'
        'kbkDoneFr'
        'kbkDonePor'
        'kbkDoneEsp'
        'kbkDoneGer'
        'kbkDoneDan'
        'kbkDoneIta'
        'kbkDoneSwe'
        'kbkDoneDut'
        'kbkDonePol'
        'kbkDoneHun'
        'kbkDoneTur'
        'kbkDoneSlk'
        'kbkPrev'
        'kbkPrevRus'
        'kbkPrevUkr'
        'kbkPrevFr'
        'kbkPrevPor'
        'kbkPrevEsp'
        'kbkPrevGer'
        'kbkPrevDan'
        'kbkPrevIta'
        'kbkPrevSwe'
        'kbkPrevDut'
        'kbkPrevPol'
        'kbkPrevHun'
        'kbkPrevTur'
        'kbkPrevSlk'
        'kbkNext'
        'kbkNextRus'
        'kbkNextUkr'
        'kbkNextFr'
        'kbkNextPor'
        'kbkNextEsp'
        'kbkNextGer'
        'kbkNextDan'
        'kbkNextIta'
        'kbkNextSwe'
        'kbkNextDut'
        'kbkNextPol'
        'kbkNextHun'
        'kbkNextTur'
        'kbkNextSlk'
        'kbkFinish'
        'kbkFinishRus'
        'kbkFinishUkr'
        'kbkFinishFr'
        'kbkFinishPor'
        'kbkFinishEsp'
        'kbkFinishGer'
        'kbkFinishDan'
        'kbkFinishIta'
        'kbkFinishSwe'
        'kbkFinishDut'
        'kbkFinishPol'
        'kbkFinishHun'
        'kbkFinishTur'
        'kbkFinishSlk')
    end
    object EdtCustomText: TEdit
      Left = 136
      Top = 86
      Width = 160
      Height = 21
      TabOrder = 2
      Text = 'Caption'
      OnChange = EdtCustomTextChange
    end
  end
  object GrpSpeedButton: TGroupBox
    Left = 8
    Top = 142
    Width = 311
    Height = 124
    Caption = 'TKelSpeedButton Demo:'
    TabOrder = 1
    object BtnSpeedDemo: TKelSpeedButton
      Left = 45
      Top = 41
      Width = 53
      Height = 49
      Hint = 'Press and hear...'
      Glyph.Data = {
      424D36020000000000007600000028000000200000001C000000010004000000
      0000C0010000C40E0000C40E0000100000000000000000000000000080000080
      000000808000800000008000800080800000C0C0C000808080000000FF0000FF
      000000FFFF00FF000000FF00FF00FFFF0000FFFFFF00DDDDDDDDDDDDDDDDDDDD
      DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD0DD
      DDDDDDDDDDDDDDDDDDDDDDDDDDDD00DDDDDDDD4DDDDDDDDDDDDDDDDDDDD070DD
      DDDDDDD4DDDDDDDDDDDDDDDDDD0770DDDDDDDDDD4DDDDDDDDDDDDDDDD07770DD
      DDD4DDDDDDDDDDDDDDDDDDDD077770DDDDDD4DDDD4DDDDDDDDDDDDD0777770DD
      DDDDD4DDDD4DDDDDDDDDDD07777770DDD44DDD4DDDDDDDDD00000077777770DD
      DD4DDD4DDDD4DDDD08888077777770DDDD44DDD4DDD4DDDD08888077777770DD
      DDD4DDD4DDDDDDDD08888077777770DDDDD4DDD4DDD4DDDD08888077777770DD
      DDD4DDD4DDDDDDDD08888077777770DDDD44DDD4DDD4DDDD08888077777770DD
      DD4DDD4DDDD4DDDD00000007777770DDD44DDD4DDDDDDDDDDDDDDD70777770DD
      DDDDD4DDDD4DDDDDDDDDDDD7077770DDDDDD4DDDD4DDDDDDDDDDDDDD707770DD
      DDD4DDDDDDDDDDDDDDDDDDDDD70770DDDDDDDDDD4DDDDDDDDDDDDDDDDD7070DD
      DDDDDDD4DDDDDDDDDDDDDDDDDDD700DDDDDDDD4DDDDDDDDDDDDDDDDDDDDD70DD
      DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD
      DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD}
      ParentShowHint = False
      ShowHint = True
      OnClick = BtnSpeedDemoClick
      RepeatEnabled = True
    end
    object LblInitInterval: TLabel
      Left = 136
      Top = 22
      Width = 160
      Height = 13
      AutoSize = False
      Caption = 'Repeat &Init Interval (msec):'
      FocusControl = EdtInitInterval
    end
    object LblInterval: TLabel
      Left = 136
      Top = 70
      Width = 160
      Height = 13
      AutoSize = False
      Caption = 'Repeat Inter&val (msec):'
      FocusControl = EdtInterval
    end
    object EdtInitInterval: TSpinEdit
      Left = 136
      Top = 38
      Width = 100
      Height = 22
      Increment = 50
      MaxValue = 65535
      TabOrder = 0
      Value = 400
      OnChange = EdtInitIntervalChange
    end
    object EdtInterval: TSpinEdit
      Left = 136
      Top = 86
      Width = 100
      Height = 22
      Increment = 50
      MaxValue = 65535
      TabOrder = 1
      Value = 100
      OnChange = EdtIntervalChange
    end
  end
  object DoneButton: TKelButton
    Left = 237
    Top = 276
    Width = 82
    Height = 25
    TabOrder = 2
    Kind = kbkDone
  end
end
