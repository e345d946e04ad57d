object RoundedForm: TRoundedForm
  Left = 240
  Top = 160
  Width = 260
  Height = 180
  Caption = 'Rounded'
  Color = clTeal
  object Shape: TFormRegion
    Region = 'U0,0,W,H,20,20'#13#10'D'#13#10'E(W/2)-10,C+10,(W/2)+10,C+30'
    Left = 8
    Top = 8
  end
end
