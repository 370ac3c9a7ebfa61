; The installer's own texts, in English and Russian. $0 names the file in the file messages.

LangString GuideFile ${LANG_ENGLISH} "readme-en.txt"
LangString GuideFile ${LANG_RUSSIAN} "readme-ru.txt"

LangString NeedsWindows7 ${LANG_ENGLISH} "Lumio Panel needs Windows 7 or later."
LangString NeedsWindows7 ${LANG_RUSSIAN} "Lumio Panel работает в Windows 7 и более поздних."

LangString BadAutoStartOption ${LANG_ENGLISH} "/AUTOSTART= takes 0 (off) or 1 (on)."
LangString BadAutoStartOption ${LANG_RUSSIAN} "/AUTOSTART= принимает 0 (выключить) или 1 (включить)."

LangString AutoStartTitle ${LANG_ENGLISH} "Start with Windows"
LangString AutoStartTitle ${LANG_RUSSIAN} "Запуск вместе с Windows"
LangString AutoStartSubtitle ${LANG_ENGLISH} "Choose whether the bar starts when Windows starts."
LangString AutoStartSubtitle ${LANG_RUSSIAN} "Выберите, запускать ли панель при загрузке Windows."
LangString AutoStartExplained ${LANG_ENGLISH} \
  "The bar can start for every user of this computer when Windows starts. The same check box \
   is on the page $\"Общие$\" of the bar's settings ($\"Настройка$\"); changing it there needs \
   the bar to be run as administrator."
LangString AutoStartExplained ${LANG_RUSSIAN} \
  "Панель может запускаться для всех пользователей компьютера при загрузке Windows. Тот же \
   флажок есть на вкладке «Общие» окна «Настройка» панели; чтобы изменить его там, панель \
   нужно запустить от имени администратора."
LangString AutoStartCheckBox ${LANG_ENGLISH} "Start Lumio Panel with Windows (for all users)"
LangString AutoStartCheckBox ${LANG_RUSSIAN} "Запускать Lumio Panel при загрузке Windows (для всех пользователей)"

LangString ShortcutComment ${LANG_ENGLISH} "A launcher bar at the top edge of the screen"
LangString ShortcutComment ${LANG_RUSSIAN} "Панель запуска у верхнего края экрана"

LangString FinishTitle ${LANG_ENGLISH} "Lumio Panel is installed"
LangString FinishTitle ${LANG_RUSSIAN} "Lumio Panel установлена"
LangString FinishText ${LANG_ENGLISH} \
  "Start it from the Start menu. The bar waits above the top edge of the screen and slides in \
   when the mouse pointer touches that edge.$\r$\n$\r$\nTo fill it, right-click the bar, choose \
   $\"Настройка$\", page $\"Ярлыки$\", and pick a folder of shortcuts."
LangString FinishText ${LANG_RUSSIAN} \
  "Запустите её из меню «Пуск». Панель ждёт за верхним краем экрана и выезжает, когда \
   указатель мыши касается этого края.$\r$\n$\r$\nЧтобы наполнить её, щёлкните по панели \
   правой кнопкой, выберите «Настройка», вкладку «Ярлыки», и укажите папку с ярлыками."
LangString ShowGuide ${LANG_ENGLISH} "Show the user's guide"
LangString ShowGuide ${LANG_RUSSIAN} "Показать руководство"
LangString RunPanel ${LANG_ENGLISH} "Start Lumio Panel"
LangString RunPanel ${LANG_RUSSIAN} "Запустить Lumio Panel"

LangString EndingPanel ${LANG_ENGLISH} "Ending the running Lumio Panel"
LangString EndingPanel ${LANG_RUSSIAN} "Завершается запущенная Lumio Panel"
LangString PanelStillRunning ${LANG_ENGLISH} \
  "Lumio Panel is still running. End it (right-click the bar, $\"Выход$\") and retry."
LangString PanelStillRunning ${LANG_RUSSIAN} \
  "Lumio Panel всё ещё работает. Завершите её (правый щелчок по панели — «Выход») и повторите."
LangString FileInUse ${LANG_ENGLISH} "$0 is in use and cannot be replaced. Close programs and retry."
LangString FileInUse ${LANG_RUSSIAN} "$0 занят и не может быть заменён. Закройте программы и повторите."
LangString FileAtRestart ${LANG_ENGLISH} \
  "$0 is still in use by other programs; it will be removed when Windows next restarts."
LangString FileAtRestart ${LANG_RUSSIAN} \
  "$0 ещё занят другими программами; он будет удалён при следующем перезапуске Windows."

LangString RemoveSettings ${LANG_ENGLISH} \
  "Also remove your Lumio Panel settings and button order from the registry?"
LangString RemoveSettings ${LANG_RUSSIAN} \
  "Удалить также из реестра ваши настройки Lumio Panel и порядок кнопок?"
