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
    <message>
        <source>A click writes a mail to this address</source>
        <translation>Ein Klick schreibt eine Mail an diese Adresse</translation>
    </message>
    <message>
        <source>A click opens this web page</source>
        <translation>Ein Klick öffnet diese Webseite</translation>
    </message>
</context>
<context>
    <name>AlarmCommand</name>
    <message>
        <source>belvarin: %1
</source>
        <extracomment>A message of the command line on standard error; &quot;belvarin&quot; is the program&apos;s name and stays.</extracomment>
        <translation>belvarin: %1
</translation>
    </message>
    <message>
        <source>--at and --in cannot be used together</source>
        <translation>--at und --in können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no moment: WHEN is YYYY-MM-DD HH:MM[:SS] or HH:MM[:SS]</source>
        <extracomment>WHEN is the name of --at&apos;s value in --help, and stays; %1 is the text given.</extracomment>
        <translation>„%1“ ist kein Zeitpunkt: WHEN ist JJJJ-MM-TT HH:MM[:SS] oder HH:MM[:SS]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid duration: DURATION is like 90s, 10m or 1h30m</source>
        <extracomment>DURATION is the name of --in&apos;s value in --help, and stays; 90s, 10m, 1h30m too.</extracomment>
        <translation>„%1“ ist keine gültige Dauer: DURATION ist etwa 90s, 10m oder 1h30m</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date: --until takes YYYY-MM-DD</source>
        <translation>„%1“ ist kein Datum: --until nimmt JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>there is no alarm %1: the rows of --list count from 1</source>
        <translation>Es gibt keinen Wecker %1: die Zeilen von --list zählen ab 1</translation>
    </message>
    <message>
        <source>there is no alarm %1 (the list has 1 alarm)</source>
        <translation>Es gibt keinen Wecker %1 (die Liste hat 1 Wecker)</translation>
    </message>
    <message>
        <source>no alarm has the key %1</source>
        <translation>Kein Wecker hat den Schlüssel %1</translation>
    </message>
    <message>
        <source>%1 alarms have the key %2 (they differ only in their dates): name one by its row</source>
        <extracomment>%1 is a number of alarms (two or more), %2 their key.</extracomment>
        <translation>%1 Wecker haben den Schlüssel %2 (sie unterscheiden sich nur im Datum): nennen Sie einen über seine Zeile</translation>
    </message>
    <message>
        <source>alarm %1 does not repeat, so it has no next time to skip</source>
        <extracomment>%1 is the alarm&apos;s row number in --list.</extracomment>
        <translation>Wecker %1 wiederholt sich nicht und hat daher keinen nächsten Termin zum Überspringen</translation>
    </message>
    <message>
        <source>alarm %1 has a repeat Belvarin does not know, so it has no next time</source>
        <translation>Wecker %1 hat eine Wiederholung, die Belvarin nicht kennt, und daher keinen nächsten Termin</translation>
    </message>
    <message>
        <source>alarm %1 has a date or time that does not read</source>
        <translation>Wecker %1 hat ein Datum oder eine Uhrzeit, die sich nicht lesen lässt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no repeat: say every N days, weeks, months or years</source>
        <translation>„%1“ ist keine Wiederholung: schreiben Sie every N days, weeks, months oder years</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no repeat: RULE is daily, weekly, weekdays, weekends, day names such as mon,wed,fri, monthly, yearly, every N days|weeks|months|years, or an RRULE</source>
        <extracomment>The words daily, weekly, weekdays, weekends, mon,wed,fri, monthly, yearly and every N days|weeks|months|years are what --repeat takes, and stay.</extracomment>
        <translation>„%1“ ist keine Wiederholung: RULE ist daily, weekly, weekdays, weekends, Tagesnamen wie mon,wed,fri, monthly, yearly, every N days|weeks|months|years oder eine RRULE</translation>
    </message>
    <message>
        <source>the repeat rule is not supported: %1</source>
        <extracomment>%1 names the part of the rule that is not supported, such as FREQ=HOURLY.</extracomment>
        <translation>Die Wiederholungsregel wird nicht unterstützt: %1</translation>
    </message>
    <message>
        <source>--repeat excludes --daily and --weekly</source>
        <translation>--repeat schließt --daily und --weekly aus</translation>
    </message>
    <message>
        <source>--until needs a repeat: --repeat, --daily or --weekly</source>
        <translation>--until braucht eine Wiederholung: --repeat, --daily oder --weekly</translation>
    </message>
    <message>
        <source>the repeat has no occurrence from %1 on</source>
        <extracomment>%1 is a date, YYYY-MM-DD.</extracomment>
        <translation>Die Wiederholung hat ab %1 keinen Termin</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no iCalendar file: it holds a NUL byte</source>
        <translation>„%1“ ist keine iCalendar-Datei: sie enthält ein NUL-Byte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; looks like UTF-16 text without a byte-order mark; save it as UTF-8</source>
        <translation>„%1“ sieht wie UTF-16-Text ohne Byte-Order-Mark aus; speichern Sie die Datei als UTF-8</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no iCalendar file: it holds no calendar (BEGIN:VCALENDAR)</source>
        <translation>„%1“ ist keine iCalendar-Datei: sie enthält keinen Kalender (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the change could not be saved: %1</source>
        <extracomment>%1 says why, as the error of the save has it.</extracomment>
        <translation>Die Änderung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>there is no alarm %1 (the list has %n alarms)</source>
        <translation>
            <numerusform>Es gibt keinen Wecker %1 (die Liste hat %n Wecker)</numerusform>
            <numerusform>Es gibt keinen Wecker %1 (die Liste hat %n Wecker)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: there is no file &apos;%2&apos;</source>
        <extracomment>%1 names the option, such as --sound-file; %2 is the file.</extracomment>
        <translation>%1: Es gibt keine Datei „%2“</translation>
    </message>
    <message>
        <source>%1: the file &apos;%2&apos; cannot be read</source>
        <translation>%1: Die Datei „%2“ lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4</source>
        <extracomment>%1 names the option, such as --volume; %2 is the value given, %3 and %4 the range.</extracomment>
        <translation>%1: %2 liegt außerhalb von %3 bis %4</translation>
    </message>
    <message>
        <source>%1: the system knows no time zone &apos;%2&apos; (say one such as Europe/Berlin)</source>
        <extracomment>%1 names the option, such as --tz; %2 is the zone given.</extracomment>
        <translation>%1: Das System kennt keine Zeitzone „%2“ (etwa Europe/Berlin angeben)</translation>
    </message>
    <message>
        <source>no calendar is set up to sync with (Customize, Sync).</source>
        <translation>es ist kein Kalender zum Abgleichen eingerichtet (Anpassen, Abgleich).</translation>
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
        <source>belvarin: the running Belvarin does not know this command.
</source>
        <translation>belvarin: Das laufende Belvarin kennt diesen Befehl nicht.
</translation>
    </message>
    <message>
        <source>the running Belvarin has not loaded its alarms, so it neither lists nor changes them.</source>
        <translation>Das laufende Belvarin hat seine Wecker nicht geladen und kann sie daher weder auflisten noch ändern.</translation>
    </message>
    <message>
        <source>belvarin: cannot read &apos;%1&apos;: %2
</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>belvarin: „%1“ kann nicht gelesen werden: %2
</translation>
    </message>
    <message>
        <source>belvarin: &apos;%1&apos; is larger than %2 MB, more than a calendar of alarms holds
</source>
        <extracomment>%2 is a number of megabytes.</extracomment>
        <translation>belvarin: „%1“ ist größer als %2 MB, mehr als ein Kalender mit Weckern enthält
</translation>
    </message>
    <message>
        <source>belvarin: cannot read &apos;%1&apos;
</source>
        <translation>belvarin: „%1“ kann nicht gelesen werden
</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n alarms to %1.
</source>
        <translation>
            <numerusform>%n Wecker nach %1 exportiert.
</numerusform>
            <numerusform>%n Wecker nach %1 exportiert.
</numerusform>
        </translation>
    </message>
    <message>
        <source>belvarin: Belvarin ended while it carried out the command; --list shows whether it was done.
</source>
        <translation>belvarin: Belvarin wurde beendet, während es den Befehl ausführte; --list zeigt, ob er ausgeführt wurde.
</translation>
    </message>
    <message>
        <source>Belvarin did not take up the command in time, so it did not carry it out.</source>
        <translation>Belvarin hat den Befehl nicht rechtzeitig angenommen und ihn daher nicht ausgeführt.</translation>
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
    <message>
        <source>An alarm cannot hold a control character</source>
        <translation>Ein Wecker darf kein Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>If you choose &quot;Custom…&quot;, a dialog sets the repeat: every so many days, weeks, months or years, on which days, and until when.</source>
        <translation>Bei „Eigene…“ legen Sie die Wiederholung in einem eigenen Fenster fest: alle so viele Tage, Wochen, Monate oder Jahre, an welchen Tagen und bis wann.</translation>
    </message>
    <message>
        <source>That moment has passed: the rule&apos;s next time is %1 %2. OK stores it.</source>
        <extracomment>%1 and %2 are the date and time the editor moved the alarm to.</extracomment>
        <translation>Dieser Zeitpunkt ist vorbei: der nächste Termin der Regel ist %1 %2. OK speichert ihn.</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Mehr Optionen</translation>
    </message>
    <message>
        <source>Fewer options</source>
        <translation>Weniger Optionen</translation>
    </message>
    <message>
        <source>Alarm title</source>
        <translation>Titel des Weckers</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Alarm date</source>
        <translation>Datum des Weckers</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Uhrzeit des Weckers</translation>
    </message>
    <message>
        <source>Opens a dialog that sets the repeat: every so many days, weeks, months or years</source>
        <translation>Öffnet einen Dialog für die Wiederholung: alle so und so viele Tage, Wochen, Monate oder Jahre</translation>
    </message>
    <message>
        <source>The alarm&apos;s own sound file, volume, fade-in, ring limit, snooze length and time zone</source>
        <translation>Eigene Tondatei, Lautstärke, Einblenden, Klingeldauer, Schlummerdauer und Zeitzone des Weckers</translation>
    </message>
</context>
<context>
    <name>AlarmListView</name>
    <message>
        <source>Time zone: %1</source>
        <translation>Zeitzone: %1</translation>
    </message>
    <message>
        <source>%1 %2 in %3, shown in local time</source>
        <translation>%1 %2 in %3, in Ortszeit angezeigt</translation>
    </message>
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
    <message>
        <source>%1, %2 %3, %4</source>
        <extracomment>How a screen reader reads a row of the alarm list: %1 the title, %2 the date, %3 the time, %4 how it repeats (&quot;Tea, 05.01.2027 07:00:00, Daily&quot;).</extracomment>
        <translation>%1, %2 %3, %4</translation>
    </message>
</context>
<context>
    <name>AlarmListing</name>
    <message>
        <source>sound</source>
        <extracomment>The sound column of --list: the alarm plays the sound. One short word.</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>silent</source>
        <extracomment>The sound column of --list: the alarm plays no sound. One short word.</extracomment>
        <translation>still</translation>
    </message>
    <message>
        <source>missed</source>
        <extracomment>After the key in --list: the alarm&apos;s moment passed while Belvarin did not run. One short word.</extracomment>
        <translation>verpasst</translation>
    </message>
</context>
<context>
    <name>AlarmOptionsSection</name>
    <message>
        <source>As in Customize</source>
        <translation>Wie in Anpassen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Sound file:</source>
        <translation>Tondatei:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Fade-in:</source>
        <translation>Einblenden:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Ring limit:</source>
        <translation>Läutdauer:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Snooze:</source>
        <translation>Schlummern:</translation>
    </message>
    <message>
        <source>until stopped</source>
        <translation>bis zum Anhalten</translation>
    </message>
    <message>
        <source>As in Customize: the computer&apos;s local time</source>
        <translation>Wie in Anpassen: die Ortszeit des Computers</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Plays this alarm&apos;s sound as it will ring</source>
        <translation>Spielt den Ton dieses Alarms, wie er läuten wird</translation>
    </message>
    <message>
        <source>Sound file: &quot;%1&quot; does not exist or cannot be read.</source>
        <extracomment>%1 is the path typed or chosen.</extracomment>
        <translation>Tondatei: „%1“ gibt es nicht, oder sie ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Volume: %1 is not between 0 and 100.</source>
        <translation>Lautstärke: %1 liegt nicht zwischen 0 und 100.</translation>
    </message>
    <message>
        <source>Time zone: &quot;%1&quot; is not a time zone this computer knows.</source>
        <extracomment>%1 is the zone typed.</extracomment>
        <translation>Zeitzone: „%1“ ist keine Zeitzone, die dieser Computer kennt.</translation>
    </message>
    <message>
        <source>%1 as in Customize</source>
        <extracomment>Accessible name of an &quot;As in Customize&quot; box; %1 is the option (&quot;Volume&quot;).</extracomment>
        <translation>%1 wie in Anpassen</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Tondatei</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Tondatei wählen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Fade-in</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Ring limit</source>
        <translation>Klingeldauer</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>Schlummerdauer</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Test this alarm&apos;s sound</source>
        <translation>Ton dieses Weckers testen</translation>
    </message>
    <message>
        <source>Speak aloud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Speech:</source>
        <translation>Sprachausgabe:</translation>
    </message>
    <message>
        <source>Speech as in Customize</source>
        <translation>Sprachausgabe wie in Anpassen</translation>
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
    <message>
        <source>%1: %2, and the built-in sound is missing</source>
        <extracomment>The reason in &quot;No sound could be played: %1&quot;: %1 is the chosen file&apos;s name, %2 why it could not be played.</extracomment>
        <translation>%1: %2, und der eingebaute Ton fehlt</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>Beside the alarm window&apos;s title: how many alarms wait behind the one shown. Keep it short.</extracomment>
        <translation>
            <numerusform>%n weiterer</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute late</source>
        <translation>1 Minute zu spät</translation>
    </message>
    <message>
        <source>%1 minutes late</source>
        <translation>%1 Minuten zu spät</translation>
    </message>
    <message>
        <source>Stops the sound and closes the alarm window</source>
        <translation>Beendet den Ton und schließt das Weckerfenster</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Snooze for</source>
        <translation>Schlummern für</translation>
    </message>
    <message>
        <source>%1. The arrow beside it opens a menu of 5, 10, 15 and 30 minutes and 1 hour.</source>
        <extracomment>Accessible description of the Snooze button; %1 is its tooltip (&quot;Snooze for 10 minutes&quot;).</extracomment>
        <translation>%1. Der Pfeil daneben öffnet ein Menü mit 5, 10, 15 und 30 Minuten und 1 Stunde.</translation>
    </message>
    <message>
        <source>The message could not be spoken: there is no speech engine.</source>
        <translation>Die Nachricht konnte nicht vorgelesen werden: Es gibt keine Sprachausgabe.</translation>
    </message>
    <message>
        <source>The message could not be spoken: there is no speech engine (%1).</source>
        <extracomment>%1 is the speech engine&apos;s own words for what went wrong.</extracomment>
        <translation>Die Nachricht konnte nicht vorgelesen werden: Es gibt keine Sprachausgabe (%1).</translation>
    </message>
</context>
<context>
    <name>AlarmsBus</name>
    <message>
        <source>a snooze lasts from 1 to 1440 minutes</source>
        <translation>Schlummern dauert 1 bis 1440 Minuten</translation>
    </message>
    <message>
        <source>no alarm is on screen</source>
        <translation>Kein Wecker ist auf dem Bildschirm</translation>
    </message>
    <message>
        <source>no alarm is on screen, or its copy was refused</source>
        <extracomment>The alarm on screen could not be snoozed: its copy (the snooze) was refused by the editor&apos;s rules.</extracomment>
        <translation>Kein Wecker ist auf dem Bildschirm, oder seine Kopie wurde abgelehnt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no moment: say a duration such as 90s, 10m or 1h30m, or YYYY-MM-DD HH:MM[:SS] or HH:MM[:SS]</source>
        <translation>„%1“ ist kein Zeitpunkt: Geben Sie eine Dauer wie 90s, 10m oder 1h30m an, oder JJJJ-MM-TT HH:MM[:SS] oder HH:MM[:SS]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no repeat: say daily, weekly, weekdays, weekends, day names such as mon,wed,fri, monthly, yearly, every N days|weeks|months|years, or an RRULE</source>
        <extracomment>The words daily, weekly, weekdays, weekends, mon,wed,fri, monthly, yearly and every N days|weeks|months|years are what the repeat takes, and stay.</extracomment>
        <translation>„%1“ ist keine Wiederholung: Geben Sie daily, weekly, weekdays, weekends, Tagesnamen wie mon,wed,fri, monthly, yearly, every N days|weeks|months|years oder eine RRULE an</translation>
    </message>
    <message>
        <source>the alarm does not repeat, so it has no next time to skip</source>
        <translation>Der Wecker wiederholt sich nicht und hat daher kein nächstes Mal zum Überspringen</translation>
    </message>
    <message>
        <source>the alarm has a repeat Belvarin does not know, so it has no next time</source>
        <translation>Der Wecker hat eine Wiederholung, die Belvarin nicht kennt, und daher kein nächstes Mal</translation>
    </message>
    <message>
        <source>the alarm has a date or time that does not read</source>
        <translation>Der Wecker hat ein Datum oder eine Uhrzeit, die sich nicht lesen lässt</translation>
    </message>
    <message>
        <source>%1 alarms have the key %2 (they differ only in their dates)</source>
        <extracomment>%1 is a number of alarms (two or more), %2 their key.</extracomment>
        <translation>%1 Wecker haben den Schlüssel %2 (sie unterscheiden sich nur im Datum)</translation>
    </message>
    <message>
        <source>%1: no such option</source>
        <extracomment>%1 is a key of the options given.</extracomment>
        <translation>%1: Diese Option gibt es nicht</translation>
    </message>
    <message>
        <source>%1: a value of the wrong type</source>
        <translation>%1: ein Wert des falschen Typs</translation>
    </message>
    <message>
        <source>sound_file: the path must be absolute</source>
        <translation>sound_file: Der Pfad muss absolut sein</translation>
    </message>
</context>
<context>
    <name>CalendarSync</name>
    <message>
        <source>%1 (conflict)</source>
        <extracomment>The title of the copy kept of an alarm changed here and on another computer; %1 is its title.</extracomment>
        <translation>%1 (Konflikt)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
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
    <message>
        <source>Add the events of iCalendar files (- for standard input) as alarms: --import-ics a.ics b.ics. Exit status 3: some events were refused.</source>
        <translation>Die Termine von iCalendar-Dateien (- für die Standardeingabe) als Wecker hinzufügen: --import-ics a.ics b.ics. Exit-Status 3: einige Termine wurden abgelehnt.</translation>
    </message>
    <message>
        <source>The new alarm&apos;s own sound file (it plays the sound).</source>
        <translation>Die eigene Tondatei des neuen Weckers (er spielt den Ton).</translation>
    </message>
    <message>
        <source>The new alarm&apos;s volume, 0 to 100.</source>
        <translation>Die Lautstärke des neuen Weckers, 0 bis 100.</translation>
    </message>
    <message>
        <source>How long the new alarm&apos;s sound takes to grow to its volume.</source>
        <translation>Wie lange der Ton des neuen Weckers braucht, bis er seine Lautstärke erreicht.</translation>
    </message>
    <message>
        <source>How long the new alarm rings at most (0: until stopped).</source>
        <translation>Wie lange der neue Wecker höchstens klingelt (0: bis er gestoppt wird).</translation>
    </message>
    <message>
        <source>How long the new alarm&apos;s Snooze lasts.</source>
        <translation>Wie lange die Schlummerpause des neuen Weckers dauert.</translation>
    </message>
    <message>
        <source>The new alarm&apos;s time zone, such as America/New_York: --at is read in it, and the alarm keeps that zone&apos;s clock.</source>
        <translation>Die Zeitzone des neuen Weckers, etwa America/New_York: --at gilt in ihr, und der Wecker folgt der Uhr dieser Zone.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number, not &apos;%2&apos;.</source>
        <translation>--%1 nimmt eine ganze Zahl, nicht „%2“.</translation>
    </message>
    <message>
        <source>The new alarm&apos;s title and message are spoken as it rings.</source>
        <translation>Titel und Nachricht des neuen Weckers werden vorgelesen, während er klingelt.</translation>
    </message>
    <message>
        <source>The new alarm is not spoken. Without --speak or --no-speak it is as in Customize.</source>
        <translation>Der neue Wecker wird nicht vorgelesen. Ohne --speak oder --no-speak wie in Anpassen.</translation>
    </message>
    <message>
        <source>--speak and --no-speak exclude each other.</source>
        <translation>--speak und --no-speak schließen einander aus.</translation>
    </message>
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
  belvarin --sync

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
  belvarin --sync

Läuft Belvarin, gehen diese Befehle an das Programm, und seine Liste zeigt die Änderung sofort;
sonst ändern sie die Weckerdatei selbst. Rückgabewert: 0 erledigt, 2 falscher Aufruf oder
abgelehnt, 1 nicht gespeichert (nichts geändert) oder keine Antwort.
</translation>
    </message>
    <message>
        <source>Sync the alarms with the calendar set up in Customize now, and print what went up and came down. Exit status 3: the sync failed; 2: no calendar is set up.</source>
        <translation>Die Alarme jetzt mit dem in Anpassen eingerichteten Kalender abgleichen und ausgeben, was hochgeladen und heruntergeladen wurde. Exit-Status 3: der Abgleich ist fehlgeschlagen; 2: kein Kalender eingerichtet.</translation>
    </message>
    <message>
        <source>--sync goes alone.</source>
        <translation>--sync steht allein.</translation>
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
    <message>
        <source>Wake the computer for alarms</source>
        <translation>Den Computer für Wecker aufwecken</translation>
    </message>
    <message>
        <source>Skip alarms later than (minutes):</source>
        <translation>Wecker auslassen, später als (Minuten):</translation>
    </message>
    <message>
        <source>Late limit in minutes</source>
        <translation>Verspätungsgrenze in Minuten</translation>
    </message>
    <message>
        <source>Alarm window font</source>
        <translation>Schrift des Weckerfensters</translation>
    </message>
    <message>
        <source>Alarm window font color</source>
        <translation>Schriftfarbe des Weckerfensters</translation>
    </message>
    <message>
        <source>The color of the alarm window&apos;s title and message</source>
        <translation>Die Farbe von Titel und Nachricht im Weckerfenster</translation>
    </message>
    <message>
        <source>Alarm window color</source>
        <translation>Farbe des Weckerfensters</translation>
    </message>
    <message>
        <source>The color behind the alarm window&apos;s title and message</source>
        <translation>Die Farbe hinter Titel und Nachricht im Weckerfenster</translation>
    </message>
    <message>
        <source>Window alpha blending</source>
        <translation>Fenstertransparenz</translation>
    </message>
    <message>
        <source>How opaque the alarm window is, from 1, almost clear, to 255, opaque; 0 is no translucency at all. Needs a desktop compositor</source>
        <translation>Wie deckend das Weckerfenster ist, von 1, fast durchsichtig, bis 255, deckend; 0 ist gar keine Transparenz. Braucht einen Desktop-Compositor</translation>
    </message>
    <message>
        <source>Shows an alarm window with these settings</source>
        <translation>Zeigt ein Weckerfenster mit diesen Einstellungen</translation>
    </message>
    <message>
        <source>Remind me before an alarm</source>
        <translation>Vor einem Wecker erinnern</translation>
    </message>
    <message>
        <source>Customize pages</source>
        <translation>Seiten von Anpassen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>The same alarms on every computer, through a CalDAV calendar (Nextcloud, Radicale, a mail provider&apos;s calendars). The password is kept in the desktop&apos;s keyring.</source>
        <translation>Dieselben Wecker auf jedem Computer, über einen CalDAV-Kalender (Nextcloud, Radicale, die Kalender eines Mail-Anbieters). Das Passwort liegt im Schlüsselbund des Desktops.</translation>
    </message>
    <message>
        <source>Calendar collection URL:</source>
        <translation>URL der Kalendersammlung:</translation>
    </message>
    <message>
        <source>Calendar collection URL</source>
        <translation>URL der Kalendersammlung</translation>
    </message>
    <message>
        <source>The address of the calendar on the CalDAV server; no address, no sync.</source>
        <translation>Die Adresse des Kalenders auf dem CalDAV-Server; keine Adresse, kein Abgleich.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>User name for the calendar</source>
        <translation>Benutzername für den Kalender</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password for the calendar</source>
        <translation>Passwort für den Kalender</translation>
    </message>
    <message>
        <source>Sync:</source>
        <translation>Abgleich:</translation>
    </message>
    <message>
        <source>How often to sync</source>
        <translation>Wie oft abgeglichen wird</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Jetzt abgleichen</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>Letzter Abgleich:</translation>
    </message>
    <message>
        <source>Outcome:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Wird abgeglichen…</translation>
    </message>
    <message>
        <source>Password stored</source>
        <translation>Passwort gespeichert</translation>
    </message>
    <message>
        <source>No password stored</source>
        <translation>Kein Passwort gespeichert</translation>
    </message>
    <message>
        <source>Flash the alarm window</source>
        <translation>Weckerfenster blinken lassen</translation>
    </message>
    <message>
        <source>The window alternates its colour while an alarm rings, also when its sound plays</source>
        <translation>Das Fenster wechselt seine Farbe, während ein Wecker klingelt, auch wenn sein Ton spielt</translation>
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
    <message>
        <source>%1 at %2</source>
        <extracomment>A heads-up notification&apos;s summary: the alarm&apos;s title, and the time it comes at.</extracomment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>Saving the alarms before the computer sleeps</source>
        <translation>Die Wecker werden gespeichert, bevor der Computer schläft</translation>
    </message>
    <message>
        <source>The computer will wake up for alarms</source>
        <translation>Der Computer wacht für Wecker auf</translation>
    </message>
    <message>
        <source>The computer will not wake up for alarms: no power manager offers it</source>
        <translation>Der Computer wacht nicht für Wecker auf: keine Energieverwaltung bietet es an</translation>
    </message>
    <message>
        <source>The computer will not wake up for alarms: turned off in Customize</source>
        <translation>Der Computer wacht nicht für Wecker auf: unter „Anpassen“ ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>ErrorWords</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>„%1“ ist keine gültige Uhrzeit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>„%1“ ist weder ein gültiges Datum noch eine gültige Uhrzeit</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the preferences file.</extracomment>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the preferences file, or &quot;Belvarin&quot; for the start-up entry.</extracomment>
        <translation>Die Daten für „%1“ konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>A file, and why it could not be written</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Changes made now will not be saved.</source>
        <translation>Änderungen, die Sie jetzt vornehmen, werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>the repeat &apos;%1&apos; is not supported: %2</source>
        <extracomment>Follows &quot;Alarm &quot;&lt;title&gt;&quot;: &quot;. %1 is the repeat as the alarm file holds it, %2 what of it does not read.</extracomment>
        <translation>die Wiederholung „%1“ wird nicht unterstützt: %2</translation>
    </message>
    <message>
        <source>The alarm database is damaged! 
Restart the application!
</source>
        <translation>Die Weckerdatenbank ist beschädigt!
Starten Sie das Programm neu!
</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made, so it was left as it was: %1</source>
        <translation>Von der beschädigten Datei ließ sich keine Kopie anlegen, daher blieb sie unverändert: %1</translation>
    </message>
    <message>
        <source>The damaged file was kept as %1</source>
        <translation>Die beschädigte Datei wurde als %1 aufbewahrt</translation>
    </message>
    <message>
        <source>The alarm file was changed by another program, and what it holds now is not a list of alarms. It was kept as %1, and Belvarin saved its own alarms.</source>
        <translation>Die Weckerdatei wurde von einem anderen Programm geändert und enthält jetzt keine Liste von Weckern. Sie wurde als %1 aufbewahrt, und Belvarin hat seine eigenen Wecker gespeichert.</translation>
    </message>
    <message>
        <source>The alarm file was changed by another program, and some of Belvarin&apos;s own changes could not be joined with it: those alarms stay as the other program left them. Belvarin&apos;s own version was kept as %1</source>
        <translation>Die Weckerdatei wurde von einem anderen Programm geändert, und einige Änderungen von Belvarin ließen sich nicht mit ihr zusammenführen: Diese Wecker bleiben so, wie das andere Programm sie hinterlassen hat. Belvarins eigene Fassung wurde als %1 aufbewahrt</translation>
    </message>
    <message>
        <source>Alarm &quot;%1&quot;: %2</source>
        <extracomment>%1 is an alarm&apos;s title, %2 what is wrong with it.</extracomment>
        <translation>Wecker „%1“: %2</translation>
    </message>
    <message>
        <source>Something that is not a file has been put in the place of the alarm file %1, so the alarms cannot be saved there. Belvarin keeps trying; until then, and at exit, it keeps its alarms in %2</source>
        <translation>Am Platz der Alarmdatei %1 liegt etwas, das keine Datei ist, daher können die Alarme dort nicht gespeichert werden. Belvarin versucht es weiter; bis dahin und beim Beenden hält es seine Alarme in %2</translation>
    </message>
</context>
<context>
    <name>ICalendar</name>
    <message>
        <source>it is cancelled</source>
        <translation>Er ist abgesagt</translation>
    </message>
    <message>
        <source>the list holds it already</source>
        <translation>Die Liste enthält ihn schon</translation>
    </message>
    <message>
        <source>it lies entirely in the past</source>
        <translation>Er liegt ganz in der Vergangenheit</translation>
    </message>
    <message>
        <source>it changes one occurrence of a repeating event (RECURRENCE-ID)</source>
        <translation>Er ändert ein einzelnes Vorkommen eines wiederkehrenden Termins (RECURRENCE-ID)</translation>
    </message>
    <message>
        <source>it has no start (DTSTART)</source>
        <translation>Er hat keinen Beginn (DTSTART)</translation>
    </message>
    <message>
        <source>its start (DTSTART) does not read</source>
        <translation>Sein Beginn (DTSTART) lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>its time zone &quot;%1&quot; is not known</source>
        <extracomment>%1 is the name of a time zone, such as Europe/Berlin.</extracomment>
        <translation>Seine Zeitzone „%1“ ist unbekannt</translation>
    </message>
    <message>
        <source>its repeat is not supported (%1)</source>
        <extracomment>%1 names what is not supported: a property of the event (RDATE, EXDATE) or a part of its rule.</extracomment>
        <translation>Seine Wiederholung wird nicht unterstützt (%1)</translation>
    </message>
    <message>
        <source>its repeat is not supported (more than one RRULE)</source>
        <translation>Seine Wiederholung wird nicht unterstützt (mehr als eine RRULE)</translation>
    </message>
    <message>
        <source>its repeat is not supported (the RRULE does not read)</source>
        <translation>Seine Wiederholung wird nicht unterstützt (die RRULE lässt sich nicht lesen)</translation>
    </message>
    <message>
        <source>Added %1, skipped %2, refused %3.</source>
        <extracomment>The report of --import-ics: how many events became alarms, were skipped, were refused.</extracomment>
        <translation>Hinzugefügt: %1, übersprungen: %2, abgelehnt: %3.</translation>
    </message>
    <message>
        <source>Event %1</source>
        <extracomment>An event without a title, named by its place in the file.</extracomment>
        <translation>Termin %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>An event named by its title (its SUMMARY).</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Refused %1: %2.</source>
        <translation>%1 abgelehnt: %2.</translation>
    </message>
    <message>
        <source>Skipped %1: %2.</source>
        <translation>%1 übersprungen: %2.</translation>
    </message>
    <message>
        <source>The system&apos;s time zone is not known, so the times are written as floating local time.</source>
        <translation>Die Zeitzone des Systems ist unbekannt, daher werden die Zeiten als unverankerte Ortszeit geschrieben.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is not known, so the times are written as floating local time.</source>
        <extracomment>%1 is the name of a time zone, such as Europe/Berlin. Floating local time is iCalendar&apos;s time without a zone.</extracomment>
        <translation>Die Zeitzone „%1“ ist unbekannt, daher werden die Zeiten als unverankerte Ortszeit geschrieben.</translation>
    </message>
    <message>
        <source>Alarm %1 (&quot;%2&quot;) is left out: its date or time does not read.</source>
        <extracomment>%1 is the alarm&apos;s row number in --list, %2 its title.</extracomment>
        <translation>Wecker %1 („%2“) wird ausgelassen: sein Datum oder seine Uhrzeit lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>Alarm %1 (&quot;%2&quot;) is left out: its repeat &quot;%3&quot; is not understood.</source>
        <extracomment>%1 is the alarm&apos;s row number in --list, %2 its title, %3 its periodicity as the alarm file holds it.</extracomment>
        <translation>Wecker %1 („%2“) wird ausgelassen: seine Wiederholung „%3“ wird nicht verstanden.</translation>
    </message>
    <message>
        <source>its reminder (TRIGGER:%1) is not understood</source>
        <extracomment>%1 is the reminder&apos;s TRIGGER as the file writes it, such as -P5M.</extracomment>
        <translation>seine Erinnerung (TRIGGER:%1) wird nicht verstanden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Belvarin</source>
        <translation>Belvarin</translation>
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
    <message>
        <source>Opens the editor for a new alarm</source>
        <translation>Öffnet den Editor für einen neuen Wecker</translation>
    </message>
    <message>
        <source>Opens the selected alarm in the editor</source>
        <translation>Öffnet den gewählten Wecker im Editor</translation>
    </message>
    <message>
        <source>Deletes the selected alarm at once</source>
        <translation>Löscht den gewählten Wecker sofort</translation>
    </message>
    <message>
        <source>Tab goes on to Add alarm, Modify, Delete and the list of alarms</source>
        <translation>Tab führt weiter zu Wecker hinzufügen, Ändern, Löschen und zur Weckerliste</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>One row per alarm: its title, date and time, and how it repeats. Enter modifies the selected alarm, Delete deletes it, the menu key opens its menu</source>
        <translation>Eine Zeile pro Wecker: Titel, Datum und Uhrzeit und wie er sich wiederholt. Eingabe ändert den gewählten Wecker, Entf löscht ihn, die Menütaste öffnet sein Menü</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>%1  %2  (moved to %3)</source>
        <extracomment>A line of the missed-alarms notice: when the alarm was due (date and time), its title, and the day it was moved to.</extracomment>
        <translation>%1  %2  (verschoben auf %3)</translation>
    </message>
    <message>
        <source>%1  %2  (removed)</source>
        <extracomment>A line of the missed-alarms notice: when the alarm was due (date and time), and its title.</extracomment>
        <translation>%1  %2  (entfernt)</translation>
    </message>
    <message>
        <source>This alarm came due while Belvarin was not running:</source>
        <translation>Dieser Wecker war fällig, während Belvarin nicht lief:</translation>
    </message>
    <message numerus="yes">
        <source>These alarms came due while Belvarin was not running:</source>
        <comment>Two or more alarms</comment>
        <translation>
            <numerusform>Dieser Wecker war fällig, während Belvarin nicht lief:</numerusform>
            <numerusform>Diese Wecker waren fällig, während Belvarin nicht lief:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <extracomment>The count of missed alarms the notice does not list; its details list them all.</extracomment>
        <translation>
            <numerusform>... und %n weiterer</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>This alarm came due while the computer was asleep or its clock jumped:</source>
        <translation>Dieser Wecker war fällig, während der Computer schlief oder seine Uhr sprang:</translation>
    </message>
    <message numerus="yes">
        <source>These alarms came due while the computer was asleep or its clock jumped:</source>
        <comment>Two or more alarms</comment>
        <translation>
            <numerusform>Dieser Wecker war fällig, während der Computer schlief oder seine Uhr sprang:</numerusform>
            <numerusform>Diese Wecker waren fällig, während der Computer schlief oder seine Uhr sprang:</numerusform>
        </translation>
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
    <message>
        <source>Mon</source>
        <extracomment>Weekday abbreviation in a repeat label, as in &quot;Every 2 weeks on Mon, Fri&quot; (Monday).</extracomment>
        <translation>Mo.</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Weekday abbreviation in a repeat label (Tuesday).</extracomment>
        <translation>Di.</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Weekday abbreviation in a repeat label (Wednesday).</extracomment>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Weekday abbreviation in a repeat label (Thursday).</extracomment>
        <translation>Do.</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Weekday abbreviation in a repeat label (Friday).</extracomment>
        <translation>Fr.</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Weekday abbreviation in a repeat label (Saturday).</extracomment>
        <translation>Sa.</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>Weekday abbreviation in a repeat label (Sunday).</extracomment>
        <translation>So.</translation>
    </message>
    <message>
        <source>Monday</source>
        <extracomment>A weekday in a repeat label, after an ordinal: &quot;first %1&quot; as in &quot;Monthly on the first Monday&quot;.</extracomment>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>Month abbreviation in a repeat label, as in &quot;Yearly on 5 Jan&quot; or &quot;Monthly in Jan, Jul&quot; (January).</extracomment>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <extracomment>Month abbreviation in a repeat label (February).</extracomment>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <extracomment>Month abbreviation in a repeat label (March).</extracomment>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr</source>
        <extracomment>Month abbreviation in a repeat label (April).</extracomment>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>Month abbreviation in a repeat label (May).</extracomment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <extracomment>Month abbreviation in a repeat label (June).</extracomment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Jul</source>
        <extracomment>Month abbreviation in a repeat label (July).</extracomment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug</source>
        <extracomment>Month abbreviation in a repeat label (August).</extracomment>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <extracomment>Month abbreviation in a repeat label (September).</extracomment>
        <translation>Sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Month abbreviation in a repeat label (October).</extracomment>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <extracomment>Month abbreviation in a repeat label (November).</extracomment>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Month abbreviation in a repeat label (December).</extracomment>
        <translation>Dez.</translation>
    </message>
    <message>
        <source>first %1</source>
        <extracomment>One item of &quot;%1 on the %2&quot; (&quot;Monthly on the first Monday, last Friday&quot;); %1 is a weekday. An article the language needs before each item goes here.</extracomment>
        <translation>ersten %1</translation>
    </message>
    <message>
        <source>second %1</source>
        <extracomment>As &quot;first %1&quot;: the second such weekday of the month.</extracomment>
        <translation>zweiten %1</translation>
    </message>
    <message>
        <source>third %1</source>
        <extracomment>As &quot;first %1&quot;: the third such weekday of the month.</extracomment>
        <translation>dritten %1</translation>
    </message>
    <message>
        <source>fourth %1</source>
        <extracomment>As &quot;first %1&quot;: the fourth such weekday of the month.</extracomment>
        <translation>vierten %1</translation>
    </message>
    <message>
        <source>fifth %1</source>
        <extracomment>As &quot;first %1&quot;: the fifth such weekday of the month.</extracomment>
        <translation>fünften %1</translation>
    </message>
    <message>
        <source>last %1</source>
        <extracomment>As &quot;first %1&quot;: the last such weekday of the month.</extracomment>
        <translation>letzten %1</translation>
    </message>
    <message>
        <source>second last %1</source>
        <extracomment>As &quot;first %1&quot;: the one before the last such weekday of the month.</extracomment>
        <translation>vorletzten %1</translation>
    </message>
    <message>
        <source>third last %1</source>
        <extracomment>As &quot;first %1&quot;: the third such weekday counted from the end of the month.</extracomment>
        <translation>drittletzten %1</translation>
    </message>
    <message>
        <source>fourth last %1</source>
        <extracomment>As &quot;first %1&quot;: the fourth such weekday counted from the end of the month.</extracomment>
        <translation>viertletzten %1</translation>
    </message>
    <message>
        <source>fifth last %1</source>
        <extracomment>As &quot;first %1&quot;: the fifth such weekday counted from the end of the month.</extracomment>
        <translation>fünftletzten %1</translation>
    </message>
    <message>
        <source>the last day</source>
        <extracomment>One item of &quot;%1 on day %2&quot; and &quot;%1 on days %2&quot;, beside day numbers: &quot;Monthly on days 1, the last day&quot;.</extracomment>
        <translation>letzter Tag</translation>
    </message>
    <message>
        <source>last day of %1</source>
        <extracomment>One item of the dates of &quot;%1 on %2&quot;: the last day of a month, %1 its abbreviation (&quot;Feb&quot;).</extracomment>
        <translation>letzten Tag im %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>date</comment>
        <extracomment>One item of the dates of &quot;%1 on %2&quot;: %1 the day&apos;s number, %2 the month&apos;s abbreviation (&quot;5 Jan&quot;).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <extracomment>A repeat label: an interval of more than one day.</extracomment>
        <translation>
            <numerusform>Jeden Tag</numerusform>
            <numerusform>Alle %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <extracomment>A repeat label: an interval of more than one week; may be followed by &quot;on Mon, Fri&quot;.</extracomment>
        <translation>
            <numerusform>Jede Woche</numerusform>
            <numerusform>Alle %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <extracomment>A repeat label: an interval of more than one month; may be followed by &quot;on the last day&quot;.</extracomment>
        <translation>
            <numerusform>Jeden Monat</numerusform>
            <numerusform>Alle %n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <extracomment>A repeat label: an interval of more than one year; may be followed by &quot;on 5 Jan&quot;.</extracomment>
        <translation>
            <numerusform>Jedes Jahr</numerusform>
            <numerusform>Alle %n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on the last day</source>
        <extracomment>A repeat label: %1 is &quot;Monthly&quot; or &quot;Every 2 months&quot;.</extracomment>
        <translation>%1 am letzten Tag</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <extracomment>A repeat label: %1 is &quot;Monthly&quot; or &quot;Every 2 months&quot;, %2 a day&apos;s number (&quot;Monthly on day 5&quot;).</extracomment>
        <translation>%1 am Tag %2</translation>
    </message>
    <message>
        <source>%1 on days %2</source>
        <extracomment>A repeat label: %1 is &quot;Monthly&quot; or &quot;Every 2 months&quot;, %2 a list of days (&quot;Monthly on days 1, 15&quot;).</extracomment>
        <translation>%1 an den Tagen %2</translation>
    </message>
    <message>
        <source>%1 on the %2</source>
        <extracomment>A repeat label: %1 is &quot;Monthly&quot; or &quot;Every 2 months&quot;, %2 a list such as &quot;first Monday, last Friday&quot;, whose items may carry the article.</extracomment>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>%1 on weekdays</source>
        <extracomment>A repeat label: %1 is &quot;Every 2 weeks&quot; or &quot;Monthly&quot;: on Monday to Friday.</extracomment>
        <translation>%1 werktags</translation>
    </message>
    <message>
        <source>%1 on weekends</source>
        <extracomment>A repeat label: %1 is &quot;Every 2 weeks&quot; or &quot;Monthly&quot;: on Saturday and Sunday.</extracomment>
        <translation>%1 am Wochenende</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>weekdays</comment>
        <extracomment>A repeat label: %1 is &quot;Every 2 weeks&quot; or &quot;Monthly&quot;, %2 a list of weekday abbreviations (&quot;Mon, Fri&quot;).</extracomment>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>dates</comment>
        <extracomment>A repeat label: %1 is &quot;Yearly&quot; or &quot;Every 2 years&quot;, %2 a list of dates (&quot;5 Jan, last day of Feb&quot;).</extracomment>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>A repeat label: %1 is the label so far (&quot;Daily&quot;, &quot;Monthly on Mon&quot;), %2 a list of month abbreviations.</extracomment>
        <translation>%1 im %2</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <extracomment>A repeat label: %1 is the label so far, %2 the last day in the user&apos;s date format (&quot;Daily until 31.12.2027&quot;).</extracomment>
        <translation>%1 bis %2</translation>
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
    <message>
        <source>Repeat unit</source>
        <translation>Einheit der Wiederholung</translation>
    </message>
    <message>
        <source>Whether the repeat counts days, weeks, months or years</source>
        <translation>Ob die Wiederholung Tage, Wochen, Monate oder Jahre zählt</translation>
    </message>
    <message>
        <source>Pressed: the alarm rings on this day of the week</source>
        <translation>Gedrückt: der Wecker klingelt an diesem Wochentag</translation>
    </message>
    <message>
        <source>Chooses Monday to Friday</source>
        <translation>Wählt Montag bis Freitag</translation>
    </message>
    <message>
        <source>Chooses Saturday and Sunday</source>
        <translation>Wählt Samstag und Sonntag</translation>
    </message>
    <message>
        <source>On a day of the month</source>
        <translation>An einem Tag des Monats</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Tag des Monats</translation>
    </message>
    <message>
        <source>On a weekday of the month</source>
        <translation>An einem Wochentag des Monats</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>Welcher Wochentag des Monats</translation>
    </message>
    <message>
        <source>The first, second, third, fourth, fifth or last one</source>
        <translation>Der erste, zweite, dritte, vierte, fünfte oder letzte</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Never ends</source>
        <translation>Endet nie</translation>
    </message>
    <message>
        <source>Ends on a date</source>
        <translation>Endet an einem Datum</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Ends after a number of times</source>
        <translation>Endet nach einer Anzahl von Malen</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Anzahl der Male</translation>
    </message>
    <message>
        <source>The day of the week it falls on</source>
        <translation>Der Wochentag, auf den er fällt</translation>
    </message>
</context>
<context>
    <name>RuleProblem</name>
    <message>
        <source>an empty rule</source>
        <translation>eine leere Regel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (not NAME=VALUE)</source>
        <extracomment>%1 is a part of the rule as written; NAME=VALUE is its form and stays.</extracomment>
        <translation>„%1“ (nicht NAME=VALUE)</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <extracomment>%1 is the name of a part of the rule, such as FREQ.</extracomment>
        <translation>%1 doppelt angegeben</translation>
    </message>
    <message>
        <source>a rule without FREQ</source>
        <translation>eine Regel ohne FREQ</translation>
    </message>
    <message>
        <source>COUNT together with UNTIL</source>
        <translation>COUNT zusammen mit UNTIL</translation>
    </message>
    <message>
        <source>BYDAY with a number outside FREQ=MONTHLY</source>
        <translation>BYDAY mit einer Zahl außerhalb von FREQ=MONTHLY</translation>
    </message>
    <message>
        <source>BYDAY mixing numbered and plain weekdays</source>
        <translation>BYDAY mischt nummerierte und einfache Wochentage</translation>
    </message>
    <message>
        <source>BYMONTHDAY with FREQ=WEEKLY</source>
        <translation>BYMONTHDAY mit FREQ=WEEKLY</translation>
    </message>
    <message>
        <source>BYMONTHDAY=-1 with FREQ=DAILY</source>
        <translation>BYMONTHDAY=-1 mit FREQ=DAILY</translation>
    </message>
    <message>
        <source>BYMONTHDAY together with BYDAY</source>
        <translation>BYMONTHDAY zusammen mit BYDAY</translation>
    </message>
    <message>
        <source>BYMONTHDAY outside every month of BYMONTH</source>
        <translation>BYMONTHDAY außerhalb jedes Monats von BYMONTH</translation>
    </message>
    <message>
        <source>a rule the calendar library does not read</source>
        <translation>eine Regel, die die Kalenderbibliothek nicht lesen kann</translation>
    </message>
    <message>
        <source>COUNT=%1 (no occurrence)</source>
        <extracomment>%1 is the rule&apos;s count of occurrences.</extracomment>
        <translation>COUNT=%1 (kein Termin)</translation>
    </message>
    <message>
        <source>COUNT in the alarm file</source>
        <translation>COUNT in der Weckerdatei</translation>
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
    <message>
        <source>Alarm sound</source>
        <translation>Weckton</translation>
    </message>
    <message>
        <source>From 0 to 100 %</source>
        <translation>Von 0 bis 100 %</translation>
    </message>
    <message>
        <source>Test the sound</source>
        <translation>Ton testen</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Nachricht vorlesen</translation>
    </message>
    <message>
        <source>Says the alarm&apos;s title and message aloud while it rings, unless the alarm chooses otherwise</source>
        <translation>Liest Titel und Nachricht des Weckers vor, während er klingelt, wenn der Wecker nichts anderes wählt</translation>
    </message>
</context>
<context>
    <name>SoundWords</name>
    <message>
        <source>the sound server is not there (%1)</source>
        <extracomment>The reason in &quot;No sound could be played: %1&quot;; %1 says why the sound server cannot be reached.</extracomment>
        <translation>der Soundserver ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>the file could not be played</source>
        <extracomment>The reason in &quot;Could not play %1: %2. Playing the built-in sound.&quot;</extracomment>
        <translation>die Datei konnte nicht abgespielt werden</translation>
    </message>
    <message>
        <source>not a sound it can decode</source>
        <extracomment>The reason in &quot;Could not play %1: %2. ...&quot;; &quot;it&quot; is the system&apos;s sound player.</extracomment>
        <translation>kein Ton, den das System dekodieren kann</translation>
    </message>
    <message>
        <source>the built-in sound could not be played</source>
        <extracomment>The reason in &quot;No sound could be played: %1&quot;; the built-in sound is the default chime.</extracomment>
        <translation>der eingebaute Ton konnte nicht abgespielt werden</translation>
    </message>
    <message>
        <source>the built-in sound is missing</source>
        <extracomment>The reason in &quot;No sound could be played: %1&quot;; the built-in sound is the default chime.</extracomment>
        <translation>der eingebaute Ton fehlt</translation>
    </message>
    <message>
        <source>the sound server library could not start</source>
        <translation>die Bibliothek des Soundservers konnte nicht starten</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>der Soundserver antwortet nicht</translation>
    </message>
</context>
<context>
    <name>SyncWords</name>
    <message>
        <source>This calendar URL is not used: plain http is only allowed to this computer; use https.</source>
        <translation>Diese Kalender-URL wird nicht benutzt: einfaches http ist nur zu diesem Computer erlaubt; nehmen Sie https.</translation>
    </message>
    <message>
        <source>The server could not be reached; changes wait here until it answers.</source>
        <translation>Der Server war nicht erreichbar; Änderungen warten hier, bis er antwortet.</translation>
    </message>
    <message>
        <source>The server did not answer in time; changes wait here until it answers.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet; Änderungen warten hier, bis er antwortet.</translation>
    </message>
    <message>
        <source>This computer does not trust the server&apos;s certificate; nothing was sent.</source>
        <translation>Dieser Computer vertraut dem Zertifikat des Servers nicht; nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>The server refused the user name or password; enter them again.</source>
        <translation>Der Server hat den Benutzernamen oder das Passwort abgelehnt; geben Sie beide erneut ein.</translation>
    </message>
    <message>
        <source>There is no calendar at this URL; check the calendar collection&apos;s URL.</source>
        <translation>Unter dieser URL ist kein Kalender; prüfen Sie die URL der Kalendersammlung.</translation>
    </message>
    <message>
        <source>The server answered with an error; the sync is tried again later.</source>
        <translation>Der Server hat mit einem Fehler geantwortet; der Abgleich wird später erneut versucht.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read; the sync is tried again later.</source>
        <translation>Die Antwort des Servers war nicht lesbar; der Abgleich wird später erneut versucht.</translation>
    </message>
    <message>
        <source>The sync&apos;s record beside the alarm file could not be saved; check that folder&apos;s free space and permissions.</source>
        <translation>Die Aufzeichnung des Abgleichs neben der Weckerdatei konnte nicht gespeichert werden; prüfen Sie freien Platz und Rechte dieses Ordners.</translation>
    </message>
    <message>
        <source>%1 Details: %2</source>
        <extracomment>%1 says what stopped the sync and what to do, %2 the server&apos;s answer or what could not be read.</extracomment>
        <translation>%1 Einzelheiten: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <extracomment>Alarms added or changed on the calendar server.</extracomment>
        <translation>
            <numerusform>%n gesendet</numerusform>
            <numerusform>%n gesendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <extracomment>Alarms deleted on the calendar server.</extracomment>
        <translation>
            <numerusform>%n auf dem Server gelöscht</numerusform>
            <numerusform>%n auf dem Server gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <extracomment>Alarms added or changed here from the calendar server.</extracomment>
        <translation>
            <numerusform>%n empfangen</numerusform>
            <numerusform>%n empfangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted here</source>
        <extracomment>Alarms deleted on this computer because the server&apos;s were.</extracomment>
        <translation>
            <numerusform>%n hier gelöscht</numerusform>
            <numerusform>%n hier gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A pair in &quot;2 sent, 1 deleted on the server; 3 received, 0 deleted here&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>1 conflict</source>
        <extracomment>An alarm changed on both computers since the last sync.</extracomment>
        <translation>1 Konflikt</translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <extracomment>Alarms changed on both computers since the last sync.</extracomment>
        <translation>
            <numerusform>%n Konflikt</numerusform>
            <numerusform>%n Konflikte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting to go up</source>
        <extracomment>Local changes that could not go up and are tried again at the next sync.</extracomment>
        <translation>
            <numerusform>%n wartet auf das Senden</numerusform>
            <numerusform>%n warten auf das Senden</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the groups of &quot;2 sent, 1 deleted on the server; 3 received, 0 deleted here; 1 conflict&quot;.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>1 alarm changed on both computers; the version from this computer is kept as a copy marked %1.</source>
        <extracomment>%1 is the mark the copy&apos;s title carries, as it is on every computer.</extracomment>
        <translation>1 Wecker wurde auf beiden Computern geändert; die Fassung dieses Computers bleibt als Kopie mit der Markierung %1 erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms changed on both computers; the versions from this computer are kept as copies marked %1.</source>
        <translation>
            <numerusform>%n Wecker wurde auf beiden Computern geändert; die Fassung dieses Computers bleibt als Kopie mit der Markierung %1 erhalten.</numerusform>
            <numerusform>%n Wecker wurden auf beiden Computern geändert; die Fassungen dieses Computers bleiben als Kopien mit der Markierung %1 erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped on another computer</source>
        <extracomment>On the alarm window of an alarm that was stopped, snoozed or skipped on another computer.</extracomment>
        <translation>Auf einem anderen Computer gestoppt</translation>
    </message>
    <message>
        <source>Every minute</source>
        <extracomment>A choice of how often the alarms are synced with the calendar.</extracomment>
        <translation>Jede Minute</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Jede Minute</numerusform>
            <numerusform>Alle %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave the password out of the URL; enter it in its own field.</source>
        <translation>Lassen Sie das Passwort aus der URL weg; geben Sie es in seinem eigenen Feld ein.</translation>
    </message>
    <message>
        <source>Plain http is only allowed to this computer; use https.</source>
        <translation>Einfaches http ist nur zu diesem Computer erlaubt; nehmen Sie https.</translation>
    </message>
    <message>
        <source>Not a calendar URL: write it as https://server/path/.</source>
        <translation>Keine Kalender-URL: schreiben Sie sie als https://server/pfad/.</translation>
    </message>
</context>
<context>
    <name>Termination</name>
    <message>
        <source>belvarin: the way out was held in the save.
</source>
        <translation>belvarin: Das Beenden hing beim Speichern fest.
</translation>
    </message>
    <message>
        <source>belvarin: the way out was held in the event loop.
</source>
        <translation>belvarin: Das Beenden hing in der Ereignisschleife fest.
</translation>
    </message>
    <message>
        <source>belvarin: the way out was held after the event loop.
</source>
        <translation>belvarin: Das Beenden hing nach der Ereignisschleife fest.
</translation>
    </message>
    <message>
        <source>belvarin: the way out took too long; ending now.
</source>
        <translation>belvarin: Das Beenden dauerte zu lange; Belvarin endet jetzt.
</translation>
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
