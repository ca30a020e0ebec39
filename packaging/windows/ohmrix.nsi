; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of Ohmrix, for makensis. The build defines VERSION, PUBLISHER,
; COPYRIGHT, WEB_ADDRESS, EXE, LICENSE, NOTICES, README, ICON and OUTFILE.
;
; Where it installs, first that applies: the folder given with /D=, the folder of an earlier
; installation (its entry under "Apps"), Program Files\Ohmrix when run by an administrator,
; %LOCALAPPDATA%\Programs\Ohmrix for the current user otherwise. /S installs and uninstalls
; without a question. Neither the installer nor the uninstaller touches anything while
; ohmrix.exe of that folder runs; silent, they then end with exit code 32. Exit codes:
;   0     done
;   1     cancelled by the user
;   2     stopped by an error (a file that could not be written)
;   32    Ohmrix is running (ERROR_SHARING_VIOLATION)
;   740   removing an installation for all users needs an administrator (ERROR_ELEVATION_REQUIRED)
;   1150  older than Windows 10 (ERROR_OLD_WIN_VERSION)
Target amd64-unicode
SetCompressor /SOLID lzma
; The same sources give the same installer: no file times are stored.
SetDateSave off
; Sharp on a screen at 125 % or 150 %, not blurred by Windows' stretching.
ManifestDPIAware true
; Windows reports its true version only to a program that declares it supports it.
ManifestSupportedOS all
; A file that cannot be written stops the installation; silent, it is never skipped.
AllowSkipFiles off

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WinVer.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ohmrix"
!define RUNNING_MESSAGE "Ohmrix läuft noch. Bitte schließen Sie es und wählen Sie Wiederholen."
!define EXIT_RUNNING 32
!define EXIT_ELEVATION_REQUIRED 740
!define EXIT_OLD_WINDOWS 1150

Name "Ohmrix ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel highest
ShowInstDetails show
ShowUninstDetails show
BrandingText "Ohmrix ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "Ohmrix"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileDescription" "Ohmrix ${VERSION} – Installation"
VIAddVersionKey /LANG=1031 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Ohmrix ist freie Software. Sie dürfen es unter diesen Bedingungen weitergeben und verändern; zum Benutzen müssen Sie nichts annehmen."
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Ohmrix jetzt starten"
!define MUI_FINISHPAGE_RUN_FUNCTION StartAsDesktopUser

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE WaitUntilNotRunning
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; A running program's file cannot be opened for writing: Windows holds it while its image is
; mapped. Asks until it is closed, or ends with EXIT_RUNNING; silent, it ends at once.
!macro WAIT_UNTIL_NOT_RUNNING un
Function ${un}WaitUntilNotRunning
  retry:
  ${If} ${FileExists} "$INSTDIR\ohmrix.exe"
    ClearErrors
    FileOpen $0 "$INSTDIR\ohmrix.exe" a
    ${If} ${Errors}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${RUNNING_MESSAGE}" /SD IDCANCEL IDRETRY retry
      SetErrorLevel ${EXIT_RUNNING}
      Quit
    ${EndIf}
    FileClose $0
  ${EndIf}
FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_NOT_RUNNING ""
!insertmacro WAIT_UNTIL_NOT_RUNNING "un."

Function .onInit
  ${IfNot} ${AtLeastWin10}
    MessageBox MB_OK|MB_ICONSTOP "Ohmrix braucht Windows 10 oder neuer." /SD IDOK
    SetErrorLevel ${EXIT_OLD_WINDOWS}
    Quit
  ${EndIf}
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 == "Admin"
    SetShellVarContext all
    StrCpy $1 "$PROGRAMFILES64\Ohmrix"
  ${Else}
    SetShellVarContext current
    StrCpy $1 "$LOCALAPPDATA\Programs\Ohmrix"
  ${EndIf}
  ; $INSTDIR holds a folder here only when /D= gave one.
  ${If} $INSTDIR == ""
    ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${EndIf}
  ${If} $INSTDIR == ""
    StrCpy $INSTDIR $1
  ${EndIf}
  ; Silent, no directory page asks: the folder is known now.
  ${If} ${Silent}
    Call WaitUntilNotRunning
  ${EndIf}
FunctionEnd

; The installer may run as administrator; the program starts through the desktop's shell, as
; the user who is logged in, and so does its browser.
Function StartAsDesktopUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\ohmrix.exe"'
FunctionEnd

Var installedBytes

; Adds the size of a file this installer wrote to $installedBytes.
!macro COUNT_SIZE file
  FileOpen $0 "${file}" r
  FileSeek $0 0 END $1
  FileClose $0
  IntOp $installedBytes $installedBytes + $1
!macroend

Section "Ohmrix"
  SetOutPath "$INSTDIR"
  ; The program first: if it cannot be written, nothing else has been.
  File "/oname=ohmrix.exe" "${EXE}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  File "/oname=LIZENZEN-DRITTER.txt" "${NOTICES}"
  File "/oname=LIESMICH.txt" "${README}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Ohmrix.lnk" "$INSTDIR\ohmrix.exe" "" "$INSTDIR\ohmrix.exe" 0

  ; SHCTX is HKLM for all users and HKCU for one, as SetShellVarContext chose.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Ohmrix"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${WEB_ADDRESS}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\ohmrix.exe$\",0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; What this installer put there, not whatever else the folder holds.
  StrCpy $installedBytes 0
  !insertmacro COUNT_SIZE "$INSTDIR\ohmrix.exe"
  !insertmacro COUNT_SIZE "$INSTDIR\LICENSE.txt"
  !insertmacro COUNT_SIZE "$INSTDIR\LIZENZEN-DRITTER.txt"
  !insertmacro COUNT_SIZE "$INSTDIR\LIESMICH.txt"
  !insertmacro COUNT_SIZE "$INSTDIR\uninstall.exe"
  IntOp $installedBytes $installedBytes + 1023
  IntOp $installedBytes $installedBytes / 1024
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $installedBytes
SectionEnd

Function un.onInit
  ; Uninstalls from where it was installed: for all users when the machine-wide entry names
  ; this folder, otherwise for the current user. Only an administrator can remove the
  ; machine-wide files and entry; anyone else would remove nothing and be told it went well.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    UserInfo::GetAccountType
    Pop $1
    ${If} $1 != "Admin"
      MessageBox MB_OK|MB_ICONSTOP "Ohmrix ist für alle Benutzer installiert. Nur ein Administrator kann es entfernen: Bitte starten Sie die Deinstallation als Administrator." /SD IDOK
      SetErrorLevel ${EXIT_ELEVATION_REQUIRED}
      Quit
    ${EndIf}
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
  Call un.WaitUntilNotRunning
FunctionEnd

Section "Uninstall"
  ; The program first: while it cannot go, everything else stays.
  ClearErrors
  Delete "$INSTDIR\ohmrix.exe"
  ${If} ${Errors}
    SetErrorLevel 2
    Abort
  ${EndIf}
  Delete "$SMPROGRAMS\Ohmrix.lnk"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\LIZENZEN-DRITTER.txt"
  Delete "$INSTDIR\LIESMICH.txt"
  Delete "$INSTDIR\uninstall.exe"
  ; Only an empty folder goes: whatever the user put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
