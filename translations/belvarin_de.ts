<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Belvarin</source>
        <translation>Belvarin</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>Programmierer: </translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Web: </source>
        <translation>Web: </translation>
    </message>
    <message>
        <source>If you have found any bugs please let me know. Thank you!</source>
        <translation>Wenn Sie Fehler gefunden haben, sagen Sie mir bitte Bescheid. Danke!</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Programmer: %1</source>
        <translation>Programmierer: %1</translation>
    </message>
</context>
<context>
    <name>AlarmCommandLine</name>
    <message>
        <source>belvarin: the change is saved, but the preferences could not note the file&apos;s new date and time formats: </source>
        <translation>belvarin: Die Änderung ist gespeichert, aber die Einstellungen konnten die neuen Datums- und Zeitformate der Datei nicht übernehmen: </translation>
    </message>
    <message>
        <source>belvarin: the running Belvarin gave an answer that is not understood.
</source>
        <translation>belvarin: Das laufende Belvarin gab eine unverständliche Antwort.
</translation>
    </message>
    <message>
        <source>belvarin: another Belvarin command is using the alarm file.
</source>
        <translation>belvarin: Ein anderer Belvarin-Befehl benutzt gerade die Weckerdatei.
</translation>
    </message>
    <message>
        <source>belvarin: Belvarin is running, but did not answer.
</source>
        <translation>belvarin: Belvarin läuft, hat aber nicht geantwortet.
</translation>
    </message>
    <message>
        <source>Exported 1 alarm to %1.
</source>
        <translation>1 Wecker nach %1 exportiert.
</translation>
    </message>
    <message>
        <source>Exported %1 alarms to %2.
</source>
        <translation>%1 Wecker nach %2 exportiert.
</translation>
    </message>
    <message>
        <source>belvarin: the running Belvarin does not know this command.
</source>
        <translation>belvarin: Das laufende Belvarin kennt diesen Befehl nicht.
</translation>
    </message>
    <message>
        <source>belvarin: the running Belvarin has not loaded its alarms, so it neither lists nor changes them.
</source>
        <translation>belvarin: Das laufende Belvarin hat seine Wecker nicht geladen und kann sie daher weder auflisten noch ändern.
</translation>
    </message>
</context>
<context>
    <name>AlarmEditor</name>
    <message>
        <source>Add alarm</source>
        <translation>Wecker hinzufügen</translation>
    </message>
    <message>
        <source>Alarm title: </source>
        <translation>Titel: </translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Alarm options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Periodicity * </source>
        <translation>Wiederholung * </translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Delete after execute</source>
        <translation>Danach löschen</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Select time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>* - Select the periodicity of the action. If you choose &quot;Daily&quot;,  the action will be repetead daily, at the same hour, until you delete the action; if you choose &quot;Weekly &quot; the action will be repeated weekly and if you choose &quot;Delete after execute&quot;, the alarm will be deleted after execute.</source>
        <translation>* – Wählen Sie, wie oft der Wecker klingelt. Bei „Täglich“ klingelt er jeden Tag zur selben Uhrzeit, bis Sie ihn löschen; bei „Wöchentlich“ jede Woche; bei „Danach löschen“ wird er nach dem Klingeln gelöscht.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigene…</translation>
    </message>
    <message>
        <source>Modify alarm</source>
        <translation>Wecker ändern</translation>
    </message>
    <message>
        <source>Ocassion passed!</source>
        <translation>Dieser Zeitpunkt ist schon vorbei!</translation>
    </message>
    <message>
        <source>Complete the &quot;Alarm title&quot; field</source>
        <translation>Füllen Sie das Feld „Titel“ aus</translation>
    </message>
    <message>
        <source>Complete the &quot;Message&quot; field</source>
        <translation>Füllen Sie das Feld „Nachricht“ aus</translation>
    </message>
    <message>
        <source>An alarm cannot hold a NUL character</source>
        <translation>Ein Wecker darf kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>The &quot;Alarm title&quot; field cannot hold a line break</source>
        <translation>Das Feld „Titel“ darf keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>The &quot;Alarm title&quot; field takes at most %1 characters</source>
        <translation>Das Feld „Titel“ fasst höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>The &quot;Message&quot; field takes at most %1 characters</source>
        <translation>Das Feld „Nachricht“ fasst höchstens %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>AlarmListView</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Hour</source>
        <extracomment>Column title: the time of day the alarm is due.</extracomment>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Periodicity</source>
        <extracomment>Column title: how the alarm repeats (Daily, Weekly, ...).</extracomment>
        <translation>Wiederholung</translation>
    </message>
</context>
<context>
    <name>AlarmWindow</name>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Message title</source>
        <translation>Titel der Nachricht</translation>
    </message>
    <message>
        <source>Stop alarm</source>
        <translation>Wecker aus</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Sample alarm window :)) .. 
you can make changes ;)) enjoy!</source>
        <translation>Beispiel-Weckerfenster :)) .. 
Sie können es anpassen ;)) Viel Spaß!</translation>
    </message>
    <message>
        <source>sn</source>
        <translation>sn</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>Could not play %1: %2. Playing the built-in sound.</source>
        <translation>%1 konnte nicht abgespielt werden: %2. Der eingebaute Ton wird gespielt.</translation>
    </message>
    <message>
        <source>No sound could be played: %1</source>
        <translation>Es konnte kein Ton abgespielt werden: %1</translation>
    </message>
    <message>
        <source>Snooze for 1 hour</source>
        <translation>1 Stunde schlummern</translation>
    </message>
    <message>
        <source>Snooze for %1 minutes</source>
        <translation>%1 Minuten schlummern</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>
Examples:
  belvarin --add Tea --message &quot;The kettle&quot; --in 10m --sound
  belvarin --add Standup --message &quot;Room 4&quot; --at 09:30 --daily
  belvarin --add Dentist --message &quot;Bring the card&quot; --at &quot;2027-03-01 14:15&quot;
  belvarin --list --json
  belvarin --delete 2
  belvarin --delete bkdwxrtm
  belvarin --add Up --message &quot;Get up&quot; --at 07:00 --repeat weekdays
  belvarin --add Rent --message &quot;Pay it&quot; --at &quot;2027-01-31 09:00&quot; --repeat &quot;FREQ=MONTHLY;BYMONTHDAY=-1&quot;
  belvarin --skip 1
  belvarin --export-ics alarms.ics
  belvarin --import-ics calendar.ics

When Belvarin runs, these commands go to it and its list shows the change at once; otherwise
they change the alarm file themselves. Exit status: 0 done, 2 bad usage or refused, 1 not saved
(nothing changed) or no answer.
</source>
        <translation>
Beispiele:
  belvarin --add Tee --message &quot;Der Wasserkocher&quot; --in 10m --sound
  belvarin --add Standup --message &quot;Raum 4&quot; --at 09:30 --daily
  belvarin --add Zahnarzt --message &quot;Karte mitbringen&quot; --at &quot;2027-03-01 14:15&quot;
  belvarin --list --json
  belvarin --delete 2
  belvarin --delete bkdwxrtm
  belvarin --add Aufstehen --message &quot;Raus aus dem Bett&quot; --at 07:00 --repeat weekdays
  belvarin --add Miete --message &quot;Überweisen&quot; --at &quot;2027-01-31 09:00&quot; --repeat &quot;FREQ=MONTHLY;BYMONTHDAY=-1&quot;
  belvarin --skip 1
  belvarin --export-ics alarms.ics
  belvarin --import-ics calendar.ics

Läuft Belvarin, gehen diese Befehle an das Programm, und seine Liste zeigt die Änderung sofort;
sonst ändern sie die Weckerdatei selbst. Rückgabewert: 0 erledigt, 2 falscher Aufruf oder
abgelehnt, 1 nicht gespeichert (nichts geändert) oder keine Antwort.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no row number or alarm key.</source>
        <translation>„%1“ ist weder eine Zeilennummer noch ein Weckerschlüssel.</translation>
    </message>
    <message>
        <source>Add an alarm with this title.</source>
        <translation>Einen Wecker mit diesem Titel hinzufügen.</translation>
    </message>
    <message>
        <source>The new alarm&apos;s message (with --add).</source>
        <translation>Die Nachricht des neuen Weckers (mit --add).</translation>
    </message>
    <message>
        <source>When it is due, in local time: YYYY-MM-DD HH:MM[:SS], or HH:MM[:SS] for the next such moment, today or tomorrow.</source>
        <translation>Wann er klingelt, in Ortszeit: JJJJ-MM-TT HH:MM[:SS], oder HH:MM[:SS] für den nächsten solchen Zeitpunkt, heute oder morgen.</translation>
    </message>
    <message>
        <source>Or how long from now: 90s, 10m, 1h30m.</source>
        <translation>Oder in wie langer Zeit: 90s, 10m, 1h30m.</translation>
    </message>
    <message>
        <source>The new alarm repeats every day.</source>
        <translation>Der neue Wecker klingelt jeden Tag.</translation>
    </message>
    <message>
        <source>The new alarm repeats every week. Without --daily or --weekly it is deleted after it fires.</source>
        <translation>Der neue Wecker klingelt jede Woche. Ohne --daily oder --weekly wird er nach dem Klingeln gelöscht.</translation>
    </message>
    <message>
        <source>The new alarm plays the sound.</source>
        <translation>Der neue Wecker spielt den Ton ab.</translation>
    </message>
    <message>
        <source>Print the alarms, one a line: row, date and time, periodicity, sound, title, message, key (tab-separated; a line break shows as \n). The key names an alarm for as long as its title, message, time, periodicity and sound stay the same.</source>
        <translation>Die Wecker ausgeben, einen pro Zeile: Zeile, Datum und Uhrzeit, Wiederholung, Ton, Titel, Nachricht, Schlüssel (durch Tabulatoren getrennt; ein Zeilenumbruch erscheint als \n). Der Schlüssel bezeichnet einen Wecker, solange Titel, Nachricht, Uhrzeit, Wiederholung und Ton gleich bleiben.</translation>
    </message>
    <message>
        <source>With --list: print a JSON array instead.</source>
        <translation>Mit --list: stattdessen ein JSON-Array ausgeben.</translation>
    </message>
    <message>
        <source>Delete the alarm of row N of --list, or the one whose key is N (safe while alarms fire and rows move).</source>
        <translation>Den Wecker in Zeile N von --list löschen, oder den mit dem Schlüssel N (sicher, auch wenn Wecker klingeln und Zeilen sich verschieben).</translation>
    </message>
    <message>
        <source>How the new alarm repeats: daily, weekly, weekdays, weekends, day names such as mon,wed,fri, monthly, yearly, every N days|weeks|months|years, or an iCalendar RRULE. It goes to the rule&apos;s first occurrence at or after --at or --in.</source>
        <translation>Wie der neue Wecker sich wiederholt: daily, weekly, weekdays, weekends, Tagesnamen wie mon,wed,fri, monthly, yearly, every N days|weeks|months|years, oder eine iCalendar-RRULE. Er beginnt beim ersten Termin der Regel ab --at oder --in.</translation>
    </message>
    <message>
        <source>The last day the new alarm repeats on (YYYY-MM-DD).</source>
        <translation>Der letzte Tag, an dem der neue Wecker klingelt (JJJJ-MM-TT).</translation>
    </message>
    <message>
        <source>Move the repeating alarm of row N of --list (or with key N) on to its following occurrence.</source>
        <translation>Den wiederkehrenden Wecker in Zeile N von --list (oder mit dem Schlüssel N) auf seinen nächsten Termin weiterschieben.</translation>
    </message>
    <message>
        <source>Turn off the alarm of row N of --list (or with key N): it keeps its place and never fires until turned on.</source>
        <translation>Den Wecker in Zeile N von --list (oder mit dem Schlüssel N) ausschalten: Er bleibt in der Liste und klingelt erst wieder, wenn er eingeschaltet wird.</translation>
    </message>
    <message>
        <source>Turn on the alarm of row N of --list (or with key N).</source>
        <translation>Den Wecker in Zeile N von --list (oder mit dem Schlüssel N) einschalten.</translation>
    </message>
    <message>
        <source>Write every alarm as an event of one iCalendar file (- for standard output).</source>
        <translation>Jeden Wecker als Termin in eine iCalendar-Datei schreiben (- für die Standardausgabe).</translation>
    </message>
    <message>
        <source>Add the events of an iCalendar file (- for standard input) as alarms.</source>
        <translation>Die Termine einer iCalendar-Datei (- für die Standardeingabe) als Wecker hinzufügen.</translation>
    </message>
    <message>
        <source>Belvarin, a desktop alarm scheduler.

  -tray          Start in the notification area (only as the first
                 argument).

Qt&apos;s standard options, such as -platform and -display, work as well
(not with --add, --list or --delete, which need no display).</source>
        <translation>Belvarin, ein Weckerprogramm für den Desktop.

  -tray          Im Infobereich starten (nur als erstes
                 Argument).

Qts Standardoptionen wie -platform und -display funktionieren ebenfalls
(nicht mit --add, --list oder --delete, die keine Anzeige brauchen).</translation>
    </message>
    <message>
        <source>--%1 only goes with --%2.</source>
        <translation>--%1 geht nur zusammen mit --%2.</translation>
    </message>
    <message>
        <source>--export-ics and --import-ics go alone.</source>
        <translation>--export-ics und --import-ics stehen allein.</translation>
    </message>
    <message>
        <source>Choose one of --add, --list, --delete, --skip, --off and --on.</source>
        <translation>Wählen Sie eines von --add, --list, --delete, --skip, --off und --on.</translation>
    </message>
    <message>
        <source>--add needs --message.</source>
        <translation>--add braucht --message.</translation>
    </message>
    <message>
        <source>--at and --in cannot be used together.</source>
        <translation>--at und --in können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>--add needs one of --at and --in.</source>
        <translation>--add braucht --at oder --in.</translation>
    </message>
    <message>
        <source>--daily and --weekly exclude each other.</source>
        <translation>--daily und --weekly schließen einander aus.</translation>
    </message>
    <message>
        <source>--%1 needs a FILE.</source>
        <translation>--%1 braucht eine DATEI (FILE).</translation>
    </message>
    <message>
        <source>Unknown option &apos;--tray&apos;. Did you mean &apos;-tray&apos;?</source>
        <translation>Unbekannte Option „--tray“. Meinten Sie „-tray“?</translation>
    </message>
    <message>
        <source>belvarin: %1
Try &apos;belvarin --help&apos; for the options.
</source>
        <translation>belvarin: %1
„belvarin --help“ zeigt die Optionen.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Usage: belvarin [-tray] [options]</source>
        <translation>Aufruf: belvarin [-tray] [Optionen]</translation>
    </message>
    <message>
        <source>belvarin: &apos;%1&apos; is no option of Belvarin; it is ignored.
</source>
        <translation>belvarin: „%1“ ist keine Option von Belvarin; sie wird ignoriert.
</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Start &quot;Belvarin&quot; at log-in</source>
        <translation>„Belvarin“ bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Hide main window when Close button is pressed</source>
        <translation>Hauptfenster beim Schließen nur ausblenden</translation>
    </message>
    <message>
        <source>Alarm window settings</source>
        <translation>Weckerfenster</translation>
    </message>
    <message>
        <source>Choose font style: </source>
        <translation>Schriftart: </translation>
    </message>
    <message>
        <source>Choose font color: </source>
        <translation>Schriftfarbe: </translation>
    </message>
    <message>
        <source>Choose window color: </source>
        <translation>Fensterfarbe: </translation>
    </message>
    <message>
        <source>Window alpha blending* </source>
        <translation>Transparenz* </translation>
    </message>
    <message>
        <source>Remember alarm window position</source>
        <translation>Fensterposition merken</translation>
    </message>
    <message>
        <source>Open sample alarm window</source>
        <translation>Beispielfenster öffnen</translation>
    </message>
    <message>
        <source>* Needs a desktop compositor!</source>
        <translation>* Braucht einen Compositor!</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Also show a desktop notification</source>
        <translation>Auch eine Desktop-Benachrichtigung zeigen</translation>
    </message>
    <message>
        <source>Remind me before an alarm:</source>
        <translation>Vor einem Wecker erinnern:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>Not while an alarm is on screen.</source>
        <translation>Nicht, während ein Wecker angezeigt wird.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Stop alarm</source>
        <translation>Wecker aus</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source> at </source>
        <translation> um </translation>
    </message>
    <message>
        <source>Skip this time</source>
        <translation>Diesmal auslassen</translation>
    </message>
    <message>
        <source>Cancel alarm</source>
        <translation>Wecker absagen</translation>
    </message>
    <message>
        <source>Belvarin
</source>
        <translation>Belvarin
</translation>
    </message>
    <message>
        <source>Next: </source>
        <translation>Nächster: </translation>
    </message>
    <message>
        <source>No alarms</source>
        <translation>Keine Wecker</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Belvarin</source>
        <translation>Belvarin</translation>
    </message>
    <message>
        <source>glBitBtn4</source>
        <translation>glBitBtn4</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Zeit: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Minimize in tray</source>
        <translation>In den Infobereich</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Add alarm</source>
        <translation>Wecker hinzufügen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>Nächstes Mal auslassen</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Select a belvarin to delete!</source>
        <translation>Wählen Sie einen Wecker zum Löschen!</translation>
    </message>
    <message>
        <source>Select a belvarin!</source>
        <translation>Wählen Sie einen Wecker!</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>This alarm does not repeat, so it has no next time to skip.</source>
        <translation>Dieser Wecker wiederholt sich nicht, es gibt also kein nächstes Mal zum Auslassen.</translation>
    </message>
    <message>
        <source>This alarm&apos;s date or time does not read.</source>
        <translation>Datum oder Uhrzeit dieses Weckers sind nicht lesbar.</translation>
    </message>
</context>
<context>
    <name>RepeatLabel</name>
    <message>
        <source>Daily</source>
        <extracomment>A repeat&apos;s label in the list&apos;s Periodicity column and the editor: keep it short.</extracomment>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Delete after execute</source>
        <translation>Danach löschen</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werktags</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Wochenenden</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Unknown repeat</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%1 (off)</source>
        <extracomment>Appended to a paused alarm&apos;s repeat label, as in &quot;Daily (off)&quot;.</extracomment>
        <translation>%1 (aus)</translation>
    </message>
</context>
<context>
    <name>RepeatRuleDialog</name>
    <message>
        <source>Mon</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Monday).</extracomment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Tuesday).</extracomment>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Wednesday).</extracomment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Thursday).</extracomment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Friday).</extracomment>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Saturday).</extracomment>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Sunday).</extracomment>
        <translation>So</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Monthly repeat, &quot;On the [first] [Monday]&quot;.</extracomment>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierten</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>fünften</translation>
    </message>
    <message>
        <source>last</source>
        <translation>letzten</translation>
    </message>
    <message>
        <source>Custom repeat</source>
        <translation>Eigene Wiederholung</translation>
    </message>
    <message>
        <source>Repeat every</source>
        <translation>Wiederholen alle</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werktage</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Wochenenden</translation>
    </message>
    <message>
        <source>Each month</source>
        <translation>Jeden Monat</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>Am Tag</translation>
    </message>
    <message>
        <source>On the last day of the month</source>
        <translation>Am letzten Tag des Monats</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>Am</translation>
    </message>
    <message>
        <source>Months without this day are skipped.</source>
        <translation>Monate ohne diesen Tag werden übersprungen.</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Endet</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Am</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source> times</source>
        <translation> Mal</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Nächste:</translation>
    </message>
    <message>
        <source> none</source>
        <translation> keine</translation>
    </message>
</context>
<context>
    <name>SoundGroup</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Built-in chime</source>
        <translation>Eingebauter Gong</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Datei wählen...</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Ton:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>Stop ringing after</source>
        <translation>Klingeln beenden nach</translation>
    </message>
    <message>
        <source>Pause media players while an alarm rings</source>
        <translation>Medien pausieren, während es klingelt</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Plays the sound for 5 seconds, as an alarm would</source>
        <translation>Spielt den Ton 5 Sekunden lang ab, wie ein Wecker</translation>
    </message>
    <message>
        <source>Choose a sound</source>
        <translation>Ton wählen</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.ogg *.oga *.opus *.flac *.mp3 *.m4a);;All files (*)</source>
        <translation>Töne (*.wav *.ogg *.oga *.opus *.flac *.mp3 *.m4a);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Einblenden</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Belvarin is already running, but did not answer.</source>
        <translation>Belvarin läuft bereits, hat aber nicht geantwortet.</translation>
    </message>
</context>
</TS>
