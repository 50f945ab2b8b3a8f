@echo off
rem run_test_programs.bat PROGRAM...
rem Runs test programs that lie in tests\ beside stage\, one line for each. A program that fails has each of its tests
rem run again in a process of its own, as CTest runs them, since some keep folders and host functions for the process.
rem Exits with 1 when a test fails on its own too. A program that crashes ends with its exception's code, which is
rem negative, and which "if errorlevel 1" would take for success.
setlocal
cd /d "%~dp0.."
set "PATH=%CD%\stage\Bin;%CD%\stage\AddIns\Quillon;%PATH%"
rem Without a window manager, Wine would wait two seconds whenever a window is hidden.
reg add "HKCU\Software\Wine\X11 Driver" /v Managed /d N /f >nul 2>&1
rem A program that crashes ends, instead of waiting in the debugger's window for a user.
reg add "HKCU\Software\Wine\DllOverrides" /v winedbg.exe /d "" /f >nul 2>&1
if not exist logs mkdir logs
set failed=0
for %%p in (%*) do call :program %%p
exit /b %failed%

:program
tests\%1.exe >logs\%1.txt 2>&1
if %errorlevel%==0 (
  echo %1: all passed
  exit /b 0
)
echo %1: failed together; each test again alone
set count=0
for /f "delims=" %%l in ('tests\%1.exe --gtest_list_tests') do call :alone %1 "%%l"
echo %1: %count% tests run alone
if %count%==0 set failed=1
exit /b 0

rem A line of the list names a suite, or, behind a blank, a test of the suite above it.
:alone
set "line=%~2"
for /f "tokens=1" %%t in ("%line%") do set "first=%%t"
if not "%line:~0,1%"==" " (
  set "suite=%first%"
  exit /b 0
)
set /a count+=1
tests\%1.exe --gtest_filter=%suite%%first% >logs\alone.txt 2>&1
if not %errorlevel%==0 (
  set failed=1
  echo   FAILED alone: %suite%%first%
  type logs\alone.txt
)
exit /b 0
