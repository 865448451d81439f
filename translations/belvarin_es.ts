<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Belvarin</source>
        <translation>Belvarin</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versión</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>Programador: </translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Web: </source>
        <translation>Web: </translation>
    </message>
    <message>
        <source>If you have found any bugs please let me know. Thank you!</source>
        <translation>Si ha encontrado algún error, hágamelo saber. ¡Gracias!</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>Programmer: %1</source>
        <translation>Programador: %1</translation>
    </message>
    <message>
        <source>A click writes a mail to this address</source>
        <translation>Un clic escribe un correo a esta dirección</translation>
    </message>
    <message>
        <source>A click opens this web page</source>
        <translation>Un clic abre esta página web</translation>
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
        <translation>--at y --in no se pueden usar juntas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no moment: WHEN is YYYY-MM-DD HH:MM[:SS] or HH:MM[:SS]</source>
        <extracomment>WHEN is the name of --at&apos;s value in --help, and stays; %1 is the text given.</extracomment>
        <translation>«%1» no es un momento: WHEN es AAAA-MM-DD HH:MM[:SS] o HH:MM[:SS]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid duration: DURATION is like 90s, 10m or 1h30m</source>
        <extracomment>DURATION is the name of --in&apos;s value in --help, and stays; 90s, 10m, 1h30m too.</extracomment>
        <translation>«%1» no es una duración válida: DURATION es como 90s, 10m o 1h30m</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date: --until takes YYYY-MM-DD</source>
        <translation>«%1» no es una fecha: --until toma AAAA-MM-DD</translation>
    </message>
    <message>
        <source>there is no alarm %1: the rows of --list count from 1</source>
        <translation>no hay ninguna alarma %1: las filas de --list se cuentan desde 1</translation>
    </message>
    <message>
        <source>there is no alarm %1 (the list has 1 alarm)</source>
        <translation>no hay ninguna alarma %1 (la lista tiene 1 alarma)</translation>
    </message>
    <message>
        <source>no alarm has the key %1</source>
        <translation>ninguna alarma tiene la clave %1</translation>
    </message>
    <message>
        <source>%1 alarms have the key %2 (they differ only in their dates): name one by its row</source>
        <extracomment>%1 is a number of alarms (two or more), %2 their key.</extracomment>
        <translation>%1 alarmas tienen la clave %2 (solo se distinguen por la fecha): indique una por su fila</translation>
    </message>
    <message>
        <source>alarm %1 does not repeat, so it has no next time to skip</source>
        <extracomment>%1 is the alarm&apos;s row number in --list.</extracomment>
        <translation>la alarma %1 no se repite, así que no tiene una próxima vez que saltar</translation>
    </message>
    <message>
        <source>alarm %1 has a repeat Belvarin does not know, so it has no next time</source>
        <translation>la alarma %1 tiene una repetición que Belvarin no conoce, así que no tiene próxima vez</translation>
    </message>
    <message>
        <source>alarm %1 has a date or time that does not read</source>
        <translation>la alarma %1 tiene una fecha o una hora que no se puede leer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no repeat: say every N days, weeks, months or years</source>
        <translation>«%1» no es una repetición: escriba every N days, weeks, months o years</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no repeat: RULE is daily, weekly, weekdays, weekends, day names such as mon,wed,fri, monthly, yearly, every N days|weeks|months|years, or an RRULE</source>
        <extracomment>The words daily, weekly, weekdays, weekends, mon,wed,fri, monthly, yearly and every N days|weeks|months|years are what --repeat takes, and stay.</extracomment>
        <translation>«%1» no es una repetición: RULE es daily, weekly, weekdays, weekends, nombres de días como mon,wed,fri, monthly, yearly, every N days|weeks|months|years, o una RRULE</translation>
    </message>
    <message>
        <source>the repeat rule is not supported: %1</source>
        <extracomment>%1 names the part of the rule that is not supported, such as FREQ=HOURLY.</extracomment>
        <translation>la regla de repetición no es compatible: %1</translation>
    </message>
    <message>
        <source>--repeat excludes --daily and --weekly</source>
        <translation>--repeat excluye --daily y --weekly</translation>
    </message>
    <message>
        <source>--until needs a repeat: --repeat, --daily or --weekly</source>
        <translation>--until necesita una repetición: --repeat, --daily o --weekly</translation>
    </message>
    <message>
        <source>the repeat has no occurrence from %1 on</source>
        <extracomment>%1 is a date, YYYY-MM-DD.</extracomment>
        <translation>la repetición no tiene ninguna ocurrencia a partir del %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no iCalendar file: it holds a NUL byte</source>
        <translation>«%1» no es un archivo iCalendar: contiene un byte NUL</translation>
    </message>
    <message>
        <source>&apos;%1&apos; looks like UTF-16 text without a byte-order mark; save it as UTF-8</source>
        <translation>«%1» parece texto UTF-16 sin marca de orden de bytes; guárdelo como UTF-8</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no iCalendar file: it holds no calendar (BEGIN:VCALENDAR)</source>
        <translation>«%1» no es un archivo iCalendar: no contiene ningún calendario (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the change could not be saved: %1</source>
        <extracomment>%1 says why, as the error of the save has it.</extracomment>
        <translation>no se pudo guardar el cambio: %1</translation>
    </message>
    <message numerus="yes">
        <source>there is no alarm %1 (the list has %n alarms)</source>
        <translation>
            <numerusform>no hay ninguna alarma %1 (la lista tiene %n alarma)</numerusform>
            <numerusform>no hay ninguna alarma %1 (la lista tiene %n alarmas)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: there is no file &apos;%2&apos;</source>
        <extracomment>%1 names the option, such as --sound-file; %2 is the file.</extracomment>
        <translation>%1: no existe el archivo «%2»</translation>
    </message>
    <message>
        <source>%1: the file &apos;%2&apos; cannot be read</source>
        <translation>%1: el archivo «%2» no se puede leer</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4</source>
        <extracomment>%1 names the option, such as --volume; %2 is the value given, %3 and %4 the range.</extracomment>
        <translation>%1: %2 está fuera de %3 a %4</translation>
    </message>
    <message>
        <source>%1: the system knows no time zone &apos;%2&apos; (say one such as Europe/Berlin)</source>
        <extracomment>%1 names the option, such as --tz; %2 is the zone given.</extracomment>
        <translation>%1: el sistema no conoce la zona horaria «%2» (indique una como Europe/Berlin)</translation>
    </message>
    <message>
        <source>no calendar is set up to sync with (Customize, Sync).</source>
        <translation>no hay ningún calendario configurado para sincronizar (Personalizar, Sincronización).</translation>
    </message>
</context>
<context>
    <name>AlarmCommandLine</name>
    <message>
        <source>belvarin: the change is saved, but the preferences could not note the file&apos;s new date and time formats: </source>
        <translation>belvarin: el cambio está guardado, pero las preferencias no pudieron anotar los nuevos formatos de fecha y hora del archivo: </translation>
    </message>
    <message>
        <source>belvarin: the running Belvarin gave an answer that is not understood.
</source>
        <translation>belvarin: el Belvarin en marcha dio una respuesta que no se entiende.
</translation>
    </message>
    <message>
        <source>belvarin: another Belvarin command is using the alarm file.
</source>
        <translation>belvarin: otra orden de Belvarin está usando el archivo de alarmas.
</translation>
    </message>
    <message>
        <source>belvarin: Belvarin is running, but did not answer.
</source>
        <translation>belvarin: Belvarin está en marcha, pero no ha respondido.
</translation>
    </message>
    <message>
        <source>Exported 1 alarm to %1.
</source>
        <translation>1 alarma exportada a %1.
</translation>
    </message>
    <message>
        <source>belvarin: the running Belvarin does not know this command.
</source>
        <translation>belvarin: el Belvarin en marcha no conoce esta orden.
</translation>
    </message>
    <message>
        <source>the running Belvarin has not loaded its alarms, so it neither lists nor changes them.</source>
        <translation>el Belvarin en marcha no ha cargado sus alarmas, así que no puede listarlas ni cambiarlas.</translation>
    </message>
    <message>
        <source>belvarin: cannot read &apos;%1&apos;: %2
</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>belvarin: no se puede leer «%1»: %2
</translation>
    </message>
    <message>
        <source>belvarin: &apos;%1&apos; is larger than %2 MB, more than a calendar of alarms holds
</source>
        <extracomment>%2 is a number of megabytes.</extracomment>
        <translation>belvarin: «%1» ocupa más de %2 MB, más de lo que contiene un calendario de alarmas
</translation>
    </message>
    <message>
        <source>belvarin: cannot read &apos;%1&apos;
</source>
        <translation>belvarin: no se puede leer «%1»
</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n alarms to %1.
</source>
        <translation>
            <numerusform>%n alarma exportada a %1.
</numerusform>
            <numerusform>%n alarmas exportadas a %1.
</numerusform>
        </translation>
    </message>
    <message>
        <source>belvarin: Belvarin ended while it carried out the command; --list shows whether it was done.
</source>
        <translation>belvarin: Belvarin terminó mientras ejecutaba la orden; --list muestra si se llevó a cabo.
</translation>
    </message>
    <message>
        <source>Belvarin did not take up the command in time, so it did not carry it out.</source>
        <translation>Belvarin no aceptó la orden a tiempo, así que no la ejecutó.</translation>
    </message>
</context>
<context>
    <name>AlarmEditor</name>
    <message>
        <source>Add alarm</source>
        <translation>Añadir alarma</translation>
    </message>
    <message>
        <source>Alarm title: </source>
        <translation>Título: </translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Alarm options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation>Reproducir sonido</translation>
    </message>
    <message>
        <source>Periodicity * </source>
        <translation>Repetición * </translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Delete after execute</source>
        <translation>Borrar después</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Select time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>* - Select the periodicity of the action. If you choose &quot;Daily&quot;,  the action will be repetead daily, at the same hour, until you delete the action; if you choose &quot;Weekly &quot; the action will be repeated weekly and if you choose &quot;Delete after execute&quot;, the alarm will be deleted after execute.</source>
        <translation>* – Elija la periodicidad de la alarma. Con «Diaria» suena cada día a la misma hora hasta que la borre; con «Semanal», cada semana; con «Borrar después», se borra tras sonar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizada…</translation>
    </message>
    <message>
        <source>Modify alarm</source>
        <translation>Modificar alarma</translation>
    </message>
    <message>
        <source>Ocassion passed!</source>
        <translation>¡Ese momento ya ha pasado!</translation>
    </message>
    <message>
        <source>Complete the &quot;Alarm title&quot; field</source>
        <translation>Rellene el campo «Título»</translation>
    </message>
    <message>
        <source>Complete the &quot;Message&quot; field</source>
        <translation>Rellene el campo «Mensaje»</translation>
    </message>
    <message>
        <source>An alarm cannot hold a NUL character</source>
        <translation>Una alarma no puede contener un carácter NUL</translation>
    </message>
    <message>
        <source>The &quot;Alarm title&quot; field cannot hold a line break</source>
        <translation>El campo «Título» no puede contener un salto de línea</translation>
    </message>
    <message>
        <source>The &quot;Alarm title&quot; field takes at most %1 characters</source>
        <translation>El campo «Título» admite como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>The &quot;Message&quot; field takes at most %1 characters</source>
        <translation>El campo «Mensaje» admite como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>An alarm cannot hold a control character</source>
        <translation>Una alarma no puede contener un carácter de control</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>If you choose &quot;Custom…&quot;, a dialog sets the repeat: every so many days, weeks, months or years, on which days, and until when.</source>
        <translation>Con «Personalizada…», una ventana fija la repetición: cada tantos días, semanas, meses o años, qué días y hasta cuándo.</translation>
    </message>
    <message>
        <source>That moment has passed: the rule&apos;s next time is %1 %2. OK stores it.</source>
        <extracomment>%1 and %2 are the date and time the editor moved the alarm to.</extracomment>
        <translation>Ese momento ya pasó: la próxima vez de la regla es el %1 %2. Aceptar la guarda.</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Fewer options</source>
        <translation>Menos opciones</translation>
    </message>
    <message>
        <source>Alarm title</source>
        <translation>Título de la alarma</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Alarm date</source>
        <translation>Fecha de la alarma</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Hora de la alarma</translation>
    </message>
    <message>
        <source>Opens a dialog that sets the repeat: every so many days, weeks, months or years</source>
        <translation>Abre un diálogo que fija la repetición: cada tantos días, semanas, meses o años</translation>
    </message>
    <message>
        <source>The alarm&apos;s own sound file, volume, fade-in, ring limit, snooze length and time zone</source>
        <translation>Archivo de sonido, volumen, fundido, límite de sonido, duración de la posposición y zona horaria propios de la alarma</translation>
    </message>
</context>
<context>
    <name>AlarmListView</name>
    <message>
        <source>Time zone: %1</source>
        <translation>Zona horaria: %1</translation>
    </message>
    <message>
        <source>%1 %2 in %3, shown in local time</source>
        <translation>%1 %2 en %3, mostrado en hora local</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Hour</source>
        <extracomment>Column title: the time of day the alarm is due.</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Periodicity</source>
        <extracomment>Column title: how the alarm repeats (Daily, Weekly, ...).</extracomment>
        <translation>Repetición</translation>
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
        <translation>sonido</translation>
    </message>
    <message>
        <source>silent</source>
        <extracomment>The sound column of --list: the alarm plays no sound. One short word.</extracomment>
        <translation>silencio</translation>
    </message>
    <message>
        <source>missed</source>
        <extracomment>After the key in --list: the alarm&apos;s moment passed while Belvarin did not run. One short word.</extracomment>
        <translation>perdida</translation>
    </message>
</context>
<context>
    <name>AlarmOptionsSection</name>
    <message>
        <source>As in Customize</source>
        <translation>Como en Personalizar</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Sound file:</source>
        <translation>Archivo de sonido:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Fade-in:</source>
        <translation>Fundido:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Ring limit:</source>
        <translation>Duración del timbre:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Snooze:</source>
        <translation>Posponer:</translation>
    </message>
    <message>
        <source>until stopped</source>
        <translation>hasta detenerla</translation>
    </message>
    <message>
        <source>As in Customize: the computer&apos;s local time</source>
        <translation>Como en Personalizar: la hora local del equipo</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Plays this alarm&apos;s sound as it will ring</source>
        <translation>Reproduce el sonido de esta alarma tal como sonará</translation>
    </message>
    <message>
        <source>Sound file: &quot;%1&quot; does not exist or cannot be read.</source>
        <extracomment>%1 is the path typed or chosen.</extracomment>
        <translation>Archivo de sonido: «%1» no existe o no se puede leer.</translation>
    </message>
    <message>
        <source>Volume: %1 is not between 0 and 100.</source>
        <translation>Volumen: %1 no está entre 0 y 100.</translation>
    </message>
    <message>
        <source>Time zone: &quot;%1&quot; is not a time zone this computer knows.</source>
        <extracomment>%1 is the zone typed.</extracomment>
        <translation>Zona horaria: «%1» no es una zona horaria que este equipo conozca.</translation>
    </message>
    <message>
        <source>%1 as in Customize</source>
        <extracomment>Accessible name of an &quot;As in Customize&quot; box; %1 is the option (&quot;Volume&quot;).</extracomment>
        <translation>%1 como en Personalizar</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Elegir un archivo de sonido</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Fade-in</source>
        <translation>Fundido de entrada</translation>
    </message>
    <message>
        <source>Ring limit</source>
        <translation>Límite de sonido</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>Duración de la posposición</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Test this alarm&apos;s sound</source>
        <translation>Probar el sonido de esta alarma</translation>
    </message>
    <message>
        <source>Speak aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>Speech:</source>
        <translation>Voz:</translation>
    </message>
    <message>
        <source>Speech as in Customize</source>
        <translation>Voz como en Personalizar</translation>
    </message>
</context>
<context>
    <name>AlarmWindow</name>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Message title</source>
        <translation>Título del mensaje</translation>
    </message>
    <message>
        <source>Stop alarm</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Sample alarm window :)) .. 
you can make changes ;)) enjoy!</source>
        <translation>Ventana de alarma de ejemplo :)) .. 
puede cambiarla ;)) ¡disfrute!</translation>
    </message>
    <message>
        <source>sn</source>
        <translation>sn</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>Could not play %1: %2. Playing the built-in sound.</source>
        <translation>No se pudo reproducir %1: %2. Se reproduce el sonido integrado.</translation>
    </message>
    <message>
        <source>No sound could be played: %1</source>
        <translation>No se pudo reproducir ningún sonido: %1</translation>
    </message>
    <message>
        <source>Snooze for 1 hour</source>
        <translation>Posponer 1 hora</translation>
    </message>
    <message>
        <source>Snooze for %1 minutes</source>
        <translation>Posponer %1 minutos</translation>
    </message>
    <message>
        <source>%1: %2, and the built-in sound is missing</source>
        <extracomment>The reason in &quot;No sound could be played: %1&quot;: %1 is the chosen file&apos;s name, %2 why it could not be played.</extracomment>
        <translation>%1: %2, y falta el sonido integrado</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>Beside the alarm window&apos;s title: how many alarms wait behind the one shown. Keep it short.</extracomment>
        <translation>
            <numerusform>%n más</numerusform>
            <numerusform>%n más</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute late</source>
        <translation>1 minuto de retraso</translation>
    </message>
    <message>
        <source>%1 minutes late</source>
        <translation>%1 minutos de retraso</translation>
    </message>
    <message>
        <source>Stops the sound and closes the alarm window</source>
        <translation>Detiene el sonido y cierra la ventana de alarma</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation>Reproducir sonido</translation>
    </message>
    <message>
        <source>Snooze for</source>
        <translation>Posponer durante</translation>
    </message>
    <message>
        <source>%1. The arrow beside it opens a menu of 5, 10, 15 and 30 minutes and 1 hour.</source>
        <extracomment>Accessible description of the Snooze button; %1 is its tooltip (&quot;Snooze for 10 minutes&quot;).</extracomment>
        <translation>%1. La flecha de al lado abre un menú de 5, 10, 15 y 30 minutos y 1 hora.</translation>
    </message>
    <message>
        <source>The message could not be spoken: there is no speech engine.</source>
        <translation>No se pudo leer el mensaje: no hay motor de voz.</translation>
    </message>
    <message>
        <source>The message could not be spoken: there is no speech engine (%1).</source>
        <extracomment>%1 is the speech engine&apos;s own words for what went wrong.</extracomment>
        <translation>No se pudo leer el mensaje: no hay motor de voz (%1).</translation>
    </message>
</context>
<context>
    <name>AlarmsBus</name>
    <message>
        <source>a snooze lasts from 1 to 1440 minutes</source>
        <translation>un aplazamiento dura de 1 a 1440 minutos</translation>
    </message>
    <message>
        <source>no alarm is on screen</source>
        <translation>no hay ninguna alarma en pantalla</translation>
    </message>
    <message>
        <source>no alarm is on screen, or its copy was refused</source>
        <extracomment>The alarm on screen could not be snoozed: its copy (the snooze) was refused by the editor&apos;s rules.</extracomment>
        <translation>no hay ninguna alarma en pantalla, o se rechazó su copia</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no moment: say a duration such as 90s, 10m or 1h30m, or YYYY-MM-DD HH:MM[:SS] or HH:MM[:SS]</source>
        <translation>«%1» no es un momento: indique una duración como 90s, 10m o 1h30m, o AAAA-MM-DD HH:MM[:SS] o HH:MM[:SS]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no repeat: say daily, weekly, weekdays, weekends, day names such as mon,wed,fri, monthly, yearly, every N days|weeks|months|years, or an RRULE</source>
        <extracomment>The words daily, weekly, weekdays, weekends, mon,wed,fri, monthly, yearly and every N days|weeks|months|years are what the repeat takes, and stay.</extracomment>
        <translation>«%1» no es una repetición: indique daily, weekly, weekdays, weekends, nombres de días como mon,wed,fri, monthly, yearly, every N days|weeks|months|years, o una RRULE</translation>
    </message>
    <message>
        <source>the alarm does not repeat, so it has no next time to skip</source>
        <translation>la alarma no se repite, así que no tiene una próxima vez que saltar</translation>
    </message>
    <message>
        <source>the alarm has a repeat Belvarin does not know, so it has no next time</source>
        <translation>la alarma tiene una repetición que Belvarin no conoce, así que no tiene próxima vez</translation>
    </message>
    <message>
        <source>the alarm has a date or time that does not read</source>
        <translation>la alarma tiene una fecha u hora que no se puede leer</translation>
    </message>
    <message>
        <source>%1 alarms have the key %2 (they differ only in their dates)</source>
        <extracomment>%1 is a number of alarms (two or more), %2 their key.</extracomment>
        <translation>%1 alarmas tienen la clave %2 (solo se diferencian en la fecha)</translation>
    </message>
    <message>
        <source>%1: no such option</source>
        <extracomment>%1 is a key of the options given.</extracomment>
        <translation>%1: no existe esa opción</translation>
    </message>
    <message>
        <source>%1: a value of the wrong type</source>
        <translation>%1: un valor del tipo equivocado</translation>
    </message>
    <message>
        <source>sound_file: the path must be absolute</source>
        <translation>sound_file: la ruta debe ser absoluta</translation>
    </message>
</context>
<context>
    <name>CalendarSync</name>
    <message>
        <source>%1 (conflict)</source>
        <extracomment>The title of the copy kept of an alarm changed here and on another computer; %1 is its title.</extracomment>
        <translation>%1 (conflicto)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos; is no row number or alarm key.</source>
        <translation>«%1» no es un número de fila ni una clave de alarma.</translation>
    </message>
    <message>
        <source>Add an alarm with this title.</source>
        <translation>Añadir una alarma con este título.</translation>
    </message>
    <message>
        <source>The new alarm&apos;s message (with --add).</source>
        <translation>El mensaje de la nueva alarma (con --add).</translation>
    </message>
    <message>
        <source>When it is due, in local time: YYYY-MM-DD HH:MM[:SS], or HH:MM[:SS] for the next such moment, today or tomorrow.</source>
        <translation>Cuándo suena, en hora local: AAAA-MM-DD HH:MM[:SS], o HH:MM[:SS] para el próximo momento así, hoy o mañana.</translation>
    </message>
    <message>
        <source>Or how long from now: 90s, 10m, 1h30m.</source>
        <translation>O dentro de cuánto: 90s, 10m, 1h30m.</translation>
    </message>
    <message>
        <source>The new alarm repeats every day.</source>
        <translation>La nueva alarma se repite cada día.</translation>
    </message>
    <message>
        <source>The new alarm repeats every week. Without --daily or --weekly it is deleted after it fires.</source>
        <translation>La nueva alarma se repite cada semana. Sin --daily ni --weekly se borra tras sonar.</translation>
    </message>
    <message>
        <source>The new alarm plays the sound.</source>
        <translation>La nueva alarma reproduce el sonido.</translation>
    </message>
    <message>
        <source>Print the alarms, one a line: row, date and time, periodicity, sound, title, message, key (tab-separated; a line break shows as \n). The key names an alarm for as long as its title, message, time, periodicity and sound stay the same.</source>
        <translation>Mostrar las alarmas, una por línea: fila, fecha y hora, repetición, sonido, título, mensaje, clave (separados por tabuladores; un salto de línea se muestra como \n). La clave designa una alarma mientras su título, mensaje, hora, repetición y sonido sigan iguales.</translation>
    </message>
    <message>
        <source>With --list: print a JSON array instead.</source>
        <translation>Con --list: mostrar en su lugar un array JSON.</translation>
    </message>
    <message>
        <source>Delete the alarm of row N of --list, or the one whose key is N (safe while alarms fire and rows move).</source>
        <translation>Borrar la alarma de la fila N de --list, o la de clave N (seguro aunque suenen alarmas y las filas se muevan).</translation>
    </message>
    <message>
        <source>How the new alarm repeats: daily, weekly, weekdays, weekends, day names such as mon,wed,fri, monthly, yearly, every N days|weeks|months|years, or an iCalendar RRULE. It goes to the rule&apos;s first occurrence at or after --at or --in.</source>
        <translation>Cómo se repite la nueva alarma: daily, weekly, weekdays, weekends, nombres de días como mon,wed,fri, monthly, yearly, every N days|weeks|months|years, o una RRULE de iCalendar. Empieza en la primera ocurrencia de la regla desde --at o --in.</translation>
    </message>
    <message>
        <source>The last day the new alarm repeats on (YYYY-MM-DD).</source>
        <translation>El último día en que se repite la nueva alarma (AAAA-MM-DD).</translation>
    </message>
    <message>
        <source>Move the repeating alarm of row N of --list (or with key N) on to its following occurrence.</source>
        <translation>Pasar la alarma repetida de la fila N de --list (o de clave N) a su siguiente ocurrencia.</translation>
    </message>
    <message>
        <source>Turn off the alarm of row N of --list (or with key N): it keeps its place and never fires until turned on.</source>
        <translation>Desactivar la alarma de la fila N de --list (o de clave N): conserva su lugar y no suena hasta que se active.</translation>
    </message>
    <message>
        <source>Turn on the alarm of row N of --list (or with key N).</source>
        <translation>Activar la alarma de la fila N de --list (o de clave N).</translation>
    </message>
    <message>
        <source>Write every alarm as an event of one iCalendar file (- for standard output).</source>
        <translation>Escribir cada alarma como un evento de un archivo iCalendar (- para la salida estándar).</translation>
    </message>
    <message>
        <source>Belvarin, a desktop alarm scheduler.

  -tray          Start in the notification area (only as the first
                 argument).

Qt&apos;s standard options, such as -platform and -display, work as well
(not with --add, --list or --delete, which need no display).</source>
        <translation>Belvarin, un programador de alarmas para el escritorio.

  -tray          Iniciar en el área de notificación (solo como primer
                 argumento).

Las opciones estándar de Qt, como -platform y -display, también funcionan
(no con --add, --list ni --delete, que no necesitan pantalla).</translation>
    </message>
    <message>
        <source>--%1 only goes with --%2.</source>
        <translation>--%1 solo va con --%2.</translation>
    </message>
    <message>
        <source>--export-ics and --import-ics go alone.</source>
        <translation>--export-ics e --import-ics van solas.</translation>
    </message>
    <message>
        <source>Choose one of --add, --list, --delete, --skip, --off and --on.</source>
        <translation>Elija una de --add, --list, --delete, --skip, --off y --on.</translation>
    </message>
    <message>
        <source>--at and --in cannot be used together.</source>
        <translation>--at y --in no se pueden usar juntas.</translation>
    </message>
    <message>
        <source>--add needs one of --at and --in.</source>
        <translation>--add necesita --at o --in.</translation>
    </message>
    <message>
        <source>--daily and --weekly exclude each other.</source>
        <translation>--daily y --weekly se excluyen.</translation>
    </message>
    <message>
        <source>--%1 needs a FILE.</source>
        <translation>--%1 necesita un ARCHIVO (FILE).</translation>
    </message>
    <message>
        <source>Unknown option &apos;--tray&apos;. Did you mean &apos;-tray&apos;?</source>
        <translation>Opción «--tray» desconocida. ¿Quería decir «-tray»?</translation>
    </message>
    <message>
        <source>belvarin: %1
Try &apos;belvarin --help&apos; for the options.
</source>
        <translation>belvarin: %1
Pruebe «belvarin --help» para ver las opciones.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Usage: belvarin [-tray] [options]</source>
        <translation>Uso: belvarin [-tray] [opciones]</translation>
    </message>
    <message>
        <source>belvarin: &apos;%1&apos; is no option of Belvarin; it is ignored.
</source>
        <translation>belvarin: «%1» no es una opción de Belvarin; se ignora.
</translation>
    </message>
    <message>
        <source>Add the events of iCalendar files (- for standard input) as alarms: --import-ics a.ics b.ics. Exit status 3: some events were refused.</source>
        <translation>Añadir como alarmas los eventos de archivos iCalendar (- para la entrada estándar): --import-ics a.ics b.ics. Estado de salida 3: se rechazaron algunos eventos.</translation>
    </message>
    <message>
        <source>The new alarm&apos;s own sound file (it plays the sound).</source>
        <translation>El archivo de sonido propio de la nueva alarma (reproduce el sonido).</translation>
    </message>
    <message>
        <source>The new alarm&apos;s volume, 0 to 100.</source>
        <translation>El volumen de la nueva alarma, de 0 a 100.</translation>
    </message>
    <message>
        <source>How long the new alarm&apos;s sound takes to grow to its volume.</source>
        <translation>Cuánto tarda el sonido de la nueva alarma en llegar a su volumen.</translation>
    </message>
    <message>
        <source>How long the new alarm rings at most (0: until stopped).</source>
        <translation>Cuánto suena como máximo la nueva alarma (0: hasta que se detenga).</translation>
    </message>
    <message>
        <source>How long the new alarm&apos;s Snooze lasts.</source>
        <translation>Cuánto dura la posposición de la nueva alarma.</translation>
    </message>
    <message>
        <source>The new alarm&apos;s time zone, such as America/New_York: --at is read in it, and the alarm keeps that zone&apos;s clock.</source>
        <translation>La zona horaria de la nueva alarma, como America/New_York: --at se lee en ella y la alarma sigue el reloj de esa zona.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number, not &apos;%2&apos;.</source>
        <translation>--%1 admite un número entero, no «%2».</translation>
    </message>
    <message>
        <source>The new alarm&apos;s title and message are spoken as it rings.</source>
        <translation>El título y el mensaje de la nueva alarma se leen mientras suena.</translation>
    </message>
    <message>
        <source>The new alarm is not spoken. Without --speak or --no-speak it is as in Customize.</source>
        <translation>La nueva alarma no se lee. Sin --speak ni --no-speak, como en Personalizar.</translation>
    </message>
    <message>
        <source>--speak and --no-speak exclude each other.</source>
        <translation>--speak y --no-speak se excluyen mutuamente.</translation>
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
Ejemplos:
  belvarin --add Té --message &quot;El hervidor&quot; --in 10m --sound
  belvarin --add Reunión --message &quot;Sala 4&quot; --at 09:30 --daily
  belvarin --add Dentista --message &quot;Llevar la tarjeta&quot; --at &quot;2027-03-01 14:15&quot;
  belvarin --list --json
  belvarin --delete 2
  belvarin --delete bkdwxrtm
  belvarin --add Levantarse --message &quot;Arriba&quot; --at 07:00 --repeat weekdays
  belvarin --add Alquiler --message &quot;Pagarlo&quot; --at &quot;2027-01-31 09:00&quot; --repeat &quot;FREQ=MONTHLY;BYMONTHDAY=-1&quot;
  belvarin --skip 1
  belvarin --export-ics alarms.ics
  belvarin --import-ics calendar.ics
  belvarin --sync

Si Belvarin está en marcha, estas órdenes se le envían y su lista muestra el cambio al momento;
si no, modifican ellas mismas el archivo de alarmas. Código de salida: 0 hecho, 2 uso incorrecto
o rechazado, 1 no guardado (nada cambió) o sin respuesta.
</translation>
    </message>
    <message>
        <source>Sync the alarms with the calendar set up in Customize now, and print what went up and came down. Exit status 3: the sync failed; 2: no calendar is set up.</source>
        <translation>Sincronizar ahora las alarmas con el calendario configurado en Personalizar e imprimir lo que se envió y lo que se recibió. Estado de salida 3: la sincronización falló; 2: no hay ningún calendario configurado.</translation>
    </message>
    <message>
        <source>--sync goes alone.</source>
        <translation>--sync va solo.</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Start &quot;Belvarin&quot; at log-in</source>
        <translation>Iniciar «Belvarin» al iniciar sesión</translation>
    </message>
    <message>
        <source>Hide main window when Close button is pressed</source>
        <translation>Ocultar la ventana principal al cerrarla</translation>
    </message>
    <message>
        <source>Alarm window settings</source>
        <translation>Ventana de alarma</translation>
    </message>
    <message>
        <source>Choose font style: </source>
        <translation>Fuente: </translation>
    </message>
    <message>
        <source>Choose font color: </source>
        <translation>Color del texto: </translation>
    </message>
    <message>
        <source>Choose window color: </source>
        <translation>Color de la ventana: </translation>
    </message>
    <message>
        <source>Window alpha blending* </source>
        <translation>Transparencia* </translation>
    </message>
    <message>
        <source>Remember alarm window position</source>
        <translation>Recordar la posición</translation>
    </message>
    <message>
        <source>Open sample alarm window</source>
        <translation>Abrir una ventana de ejemplo</translation>
    </message>
    <message>
        <source>* Needs a desktop compositor!</source>
        <translation>* ¡Necesita un compositor!</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Also show a desktop notification</source>
        <translation>Mostrar también una notificación</translation>
    </message>
    <message>
        <source>Remind me before an alarm:</source>
        <translation>Avisarme antes de una alarma:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>Not while an alarm is on screen.</source>
        <translation>No mientras haya una alarma en pantalla.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Wake the computer for alarms</source>
        <translation>Despertar el ordenador para las alarmas</translation>
    </message>
    <message>
        <source>Skip alarms later than (minutes):</source>
        <translation>Omitir alarmas con más retraso de (minutos):</translation>
    </message>
    <message>
        <source>Late limit in minutes</source>
        <translation>Límite de retraso en minutos</translation>
    </message>
    <message>
        <source>Alarm window font</source>
        <translation>Fuente de la ventana de alarma</translation>
    </message>
    <message>
        <source>Alarm window font color</source>
        <translation>Color del texto de la ventana de alarma</translation>
    </message>
    <message>
        <source>The color of the alarm window&apos;s title and message</source>
        <translation>El color del título y del mensaje de la ventana de alarma</translation>
    </message>
    <message>
        <source>Alarm window color</source>
        <translation>Color de la ventana de alarma</translation>
    </message>
    <message>
        <source>The color behind the alarm window&apos;s title and message</source>
        <translation>El color detrás del título y del mensaje de la ventana de alarma</translation>
    </message>
    <message>
        <source>Window alpha blending</source>
        <translation>Transparencia de la ventana</translation>
    </message>
    <message>
        <source>How opaque the alarm window is, from 1, almost clear, to 255, opaque; 0 is no translucency at all. Needs a desktop compositor</source>
        <translation>Opacidad de la ventana de alarma, de 1, casi transparente, a 255, opaca; 0 es sin transparencia. Necesita un compositor de escritorio</translation>
    </message>
    <message>
        <source>Shows an alarm window with these settings</source>
        <translation>Muestra una ventana de alarma con estos ajustes</translation>
    </message>
    <message>
        <source>Remind me before an alarm</source>
        <translation>Avisarme antes de una alarma</translation>
    </message>
    <message>
        <source>Customize pages</source>
        <translation>Páginas de Personalizar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>The same alarms on every computer, through a CalDAV calendar (Nextcloud, Radicale, a mail provider&apos;s calendars). The password is kept in the desktop&apos;s keyring.</source>
        <translation>Las mismas alarmas en cada ordenador, mediante un calendario CalDAV (Nextcloud, Radicale, los calendarios de un proveedor de correo). La contraseña se guarda en el llavero del escritorio.</translation>
    </message>
    <message>
        <source>Calendar collection URL:</source>
        <translation>URL de la colección de calendario:</translation>
    </message>
    <message>
        <source>Calendar collection URL</source>
        <translation>URL de la colección de calendario</translation>
    </message>
    <message>
        <source>The address of the calendar on the CalDAV server; no address, no sync.</source>
        <translation>La dirección del calendario en el servidor CalDAV; sin dirección, no hay sincronización.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>User name for the calendar</source>
        <translation>Nombre de usuario del calendario</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password for the calendar</source>
        <translation>Contraseña del calendario</translation>
    </message>
    <message>
        <source>Sync:</source>
        <translation>Sincronizar:</translation>
    </message>
    <message>
        <source>How often to sync</source>
        <translation>Frecuencia de sincronización</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>Última sincronización:</translation>
    </message>
    <message>
        <source>Outcome:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Password stored</source>
        <translation>Contraseña guardada</translation>
    </message>
    <message>
        <source>No password stored</source>
        <translation>Ninguna contraseña guardada</translation>
    </message>
    <message>
        <source>Flash the alarm window</source>
        <translation>Hacer parpadear la ventana de alarma</translation>
    </message>
    <message>
        <source>The window alternates its colour while an alarm rings, also when its sound plays</source>
        <translation>La ventana alterna su color mientras suena una alarma, también cuando se oye su sonido</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Stop alarm</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Skip this time</source>
        <translation>Saltar esta vez</translation>
    </message>
    <message>
        <source>Cancel alarm</source>
        <translation>Cancelar alarma</translation>
    </message>
    <message>
        <source>Belvarin
</source>
        <translation>Belvarin
</translation>
    </message>
    <message>
        <source>Next: </source>
        <translation>Próxima: </translation>
    </message>
    <message>
        <source>No alarms</source>
        <translation>Sin alarmas</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A heads-up notification&apos;s summary: the alarm&apos;s title, and the time it comes at.</extracomment>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>Saving the alarms before the computer sleeps</source>
        <translation>Guardando las alarmas antes de que el ordenador se suspenda</translation>
    </message>
    <message>
        <source>The computer will wake up for alarms</source>
        <translation>El ordenador se despertará para las alarmas</translation>
    </message>
    <message>
        <source>The computer will not wake up for alarms: no power manager offers it</source>
        <translation>El ordenador no se despertará para las alarmas: ningún gestor de energía lo ofrece</translation>
    </message>
    <message>
        <source>The computer will not wake up for alarms: turned off in Customize</source>
        <translation>El ordenador no se despertará para las alarmas: desactivado en Personalizar</translation>
    </message>
</context>
<context>
    <name>ErrorWords</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» no es una fecha válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«%1» no es una hora válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>«%1» no es una fecha ni una hora válida</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de rango (%1)</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the preferences file.</extracomment>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the preferences file, or &quot;Belvarin&quot; for the start-up entry.</extracomment>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>A file, and why it could not be written</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Changes made now will not be saved.</source>
        <translation>Los cambios que haga ahora no se guardarán.</translation>
    </message>
    <message>
        <source>the repeat &apos;%1&apos; is not supported: %2</source>
        <extracomment>Follows &quot;Alarm &quot;&lt;title&gt;&quot;: &quot;. %1 is the repeat as the alarm file holds it, %2 what of it does not read.</extracomment>
        <translation>la repetición «%1» no es compatible: %2</translation>
    </message>
    <message>
        <source>The alarm database is damaged! 
Restart the application!
</source>
        <translation>¡La base de datos de alarmas está dañada!
¡Reinicie la aplicación!
</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made, so it was left as it was: %1</source>
        <translation>No se pudo hacer una copia del archivo dañado, así que se dejó como estaba: %1</translation>
    </message>
    <message>
        <source>The damaged file was kept as %1</source>
        <translation>El archivo dañado se conservó como %1</translation>
    </message>
    <message>
        <source>The alarm file was changed by another program, and what it holds now is not a list of alarms. It was kept as %1, and Belvarin saved its own alarms.</source>
        <translation>Otro programa ha cambiado el archivo de alarmas, y lo que contiene ahora no es una lista de alarmas. Se conservó como %1, y Belvarin ha guardado sus propias alarmas.</translation>
    </message>
    <message>
        <source>The alarm file was changed by another program, and some of Belvarin&apos;s own changes could not be joined with it: those alarms stay as the other program left them. Belvarin&apos;s own version was kept as %1</source>
        <translation>Otro programa ha cambiado el archivo de alarmas, y algunos cambios de Belvarin no se pudieron combinar con él: esas alarmas quedan como las dejó el otro programa. La versión propia de Belvarin se conservó como %1</translation>
    </message>
    <message>
        <source>Alarm &quot;%1&quot;: %2</source>
        <extracomment>%1 is an alarm&apos;s title, %2 what is wrong with it.</extracomment>
        <translation>Alarma «%1»: %2</translation>
    </message>
    <message>
        <source>Something that is not a file has been put in the place of the alarm file %1, so the alarms cannot be saved there. Belvarin keeps trying; until then, and at exit, it keeps its alarms in %2</source>
        <translation>Algo que no es un archivo se ha puesto en el lugar del archivo de alarmas %1, así que las alarmas no se pueden guardar allí. Belvarin sigue intentándolo; hasta entonces, y al salir, guarda sus alarmas en %2</translation>
    </message>
</context>
<context>
    <name>ICalendar</name>
    <message>
        <source>it is cancelled</source>
        <translation>está cancelado</translation>
    </message>
    <message>
        <source>the list holds it already</source>
        <translation>la lista ya lo contiene</translation>
    </message>
    <message>
        <source>it lies entirely in the past</source>
        <translation>está por completo en el pasado</translation>
    </message>
    <message>
        <source>it changes one occurrence of a repeating event (RECURRENCE-ID)</source>
        <translation>cambia una ocurrencia de un evento que se repite (RECURRENCE-ID)</translation>
    </message>
    <message>
        <source>it has no start (DTSTART)</source>
        <translation>no tiene inicio (DTSTART)</translation>
    </message>
    <message>
        <source>its start (DTSTART) does not read</source>
        <translation>su inicio (DTSTART) no se puede leer</translation>
    </message>
    <message>
        <source>its time zone &quot;%1&quot; is not known</source>
        <extracomment>%1 is the name of a time zone, such as Europe/Berlin.</extracomment>
        <translation>su zona horaria «%1» es desconocida</translation>
    </message>
    <message>
        <source>its repeat is not supported (%1)</source>
        <extracomment>%1 names what is not supported: a property of the event (RDATE, EXDATE) or a part of its rule.</extracomment>
        <translation>su repetición no es compatible (%1)</translation>
    </message>
    <message>
        <source>its repeat is not supported (more than one RRULE)</source>
        <translation>su repetición no es compatible (más de una RRULE)</translation>
    </message>
    <message>
        <source>its repeat is not supported (the RRULE does not read)</source>
        <translation>su repetición no es compatible (la RRULE no se puede leer)</translation>
    </message>
    <message>
        <source>Added %1, skipped %2, refused %3.</source>
        <extracomment>The report of --import-ics: how many events became alarms, were skipped, were refused.</extracomment>
        <translation>Añadidos: %1, omitidos: %2, rechazados: %3.</translation>
    </message>
    <message>
        <source>Event %1</source>
        <extracomment>An event without a title, named by its place in the file.</extracomment>
        <translation>Evento %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>An event named by its title (its SUMMARY).</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Refused %1: %2.</source>
        <translation>%1 rechazado: %2.</translation>
    </message>
    <message>
        <source>Skipped %1: %2.</source>
        <translation>%1 omitido: %2.</translation>
    </message>
    <message>
        <source>The system&apos;s time zone is not known, so the times are written as floating local time.</source>
        <translation>La zona horaria del sistema es desconocida, así que las horas se escriben como hora local flotante.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is not known, so the times are written as floating local time.</source>
        <extracomment>%1 is the name of a time zone, such as Europe/Berlin. Floating local time is iCalendar&apos;s time without a zone.</extracomment>
        <translation>La zona horaria «%1» es desconocida, así que las horas se escriben como hora local flotante.</translation>
    </message>
    <message>
        <source>Alarm %1 (&quot;%2&quot;) is left out: its date or time does not read.</source>
        <extracomment>%1 is the alarm&apos;s row number in --list, %2 its title.</extracomment>
        <translation>Se omite la alarma %1 («%2»): su fecha u hora no se puede leer.</translation>
    </message>
    <message>
        <source>Alarm %1 (&quot;%2&quot;) is left out: its repeat &quot;%3&quot; is not understood.</source>
        <extracomment>%1 is the alarm&apos;s row number in --list, %2 its title, %3 its periodicity as the alarm file holds it.</extracomment>
        <translation>Se omite la alarma %1 («%2»): su repetición «%3» no se entiende.</translation>
    </message>
    <message>
        <source>its reminder (TRIGGER:%1) is not understood</source>
        <extracomment>%1 is the reminder&apos;s TRIGGER as the file writes it, such as -P5M.</extracomment>
        <translation>su aviso (TRIGGER:%1) no se entiende</translation>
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
        <translation>Hora: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Minimize in tray</source>
        <translation>Minimizar en la bandeja</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Add alarm</source>
        <translation>Añadir alarma</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>Saltar la próxima vez</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Select a belvarin to delete!</source>
        <translation>¡Seleccione una alarma para borrar!</translation>
    </message>
    <message>
        <source>Select a belvarin!</source>
        <translation>¡Seleccione una alarma!</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>This alarm does not repeat, so it has no next time to skip.</source>
        <translation>Esta alarma no se repite, así que no hay próxima vez que saltar.</translation>
    </message>
    <message>
        <source>This alarm&apos;s date or time does not read.</source>
        <translation>La fecha o la hora de esta alarma no se puede leer.</translation>
    </message>
    <message>
        <source>Opens the editor for a new alarm</source>
        <translation>Abre el editor para una alarma nueva</translation>
    </message>
    <message>
        <source>Opens the selected alarm in the editor</source>
        <translation>Abre la alarma elegida en el editor</translation>
    </message>
    <message>
        <source>Deletes the selected alarm at once</source>
        <translation>Borra en el acto la alarma elegida</translation>
    </message>
    <message>
        <source>Tab goes on to Add alarm, Modify, Delete and the list of alarms</source>
        <translation>Tab lleva a Añadir alarma, Modificar, Borrar y a la lista de alarmas</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>One row per alarm: its title, date and time, and how it repeats. Enter modifies the selected alarm, Delete deletes it, the menu key opens its menu</source>
        <translation>Una fila por alarma: su título, fecha y hora, y cómo se repite. Intro modifica la alarma elegida, Supr la borra, la tecla de menú abre su menú</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>%1  %2  (moved to %3)</source>
        <extracomment>A line of the missed-alarms notice: when the alarm was due (date and time), its title, and the day it was moved to.</extracomment>
        <translation>%1  %2  (movida al %3)</translation>
    </message>
    <message>
        <source>%1  %2  (removed)</source>
        <extracomment>A line of the missed-alarms notice: when the alarm was due (date and time), and its title.</extracomment>
        <translation>%1  %2  (eliminada)</translation>
    </message>
    <message>
        <source>This alarm came due while Belvarin was not running:</source>
        <translation>Esta alarma venció mientras Belvarin no estaba en marcha:</translation>
    </message>
    <message numerus="yes">
        <source>These alarms came due while Belvarin was not running:</source>
        <comment>Two or more alarms</comment>
        <translation>
            <numerusform>Esta alarma venció mientras Belvarin no estaba en marcha:</numerusform>
            <numerusform>Estas alarmas vencieron mientras Belvarin no estaba en marcha:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <extracomment>The count of missed alarms the notice does not list; its details list them all.</extracomment>
        <translation>
            <numerusform>... y %n más</numerusform>
            <numerusform>... y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>This alarm came due while the computer was asleep or its clock jumped:</source>
        <translation>Esta alarma venció mientras el ordenador dormía o su reloj saltó:</translation>
    </message>
    <message numerus="yes">
        <source>These alarms came due while the computer was asleep or its clock jumped:</source>
        <comment>Two or more alarms</comment>
        <translation>
            <numerusform>Esta alarma venció mientras el ordenador dormía o su reloj saltó:</numerusform>
            <numerusform>Estas alarmas vencieron mientras el ordenador dormía o su reloj saltó:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatLabel</name>
    <message>
        <source>Daily</source>
        <extracomment>A repeat&apos;s label in the list&apos;s Periodicity column and the editor: keep it short.</extracomment>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Delete after execute</source>
        <translation>Borrar después</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Laborables</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Fines de semana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Unknown repeat</source>
        <translation>Desconocida</translation>
    </message>
    <message>
        <source>%1 (off)</source>
        <extracomment>Appended to a paused alarm&apos;s repeat label, as in &quot;Daily (off)&quot;.</extracomment>
        <translation>%1 (desactivada)</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Weekday abbreviation in a repeat label, as in &quot;Every 2 weeks on Mon, Fri&quot; (Monday).</extracomment>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Weekday abbreviation in a repeat label (Tuesday).</extracomment>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Weekday abbreviation in a repeat label (Wednesday).</extracomment>
        <translation>mié.</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Weekday abbreviation in a repeat label (Thursday).</extracomment>
        <translation>jue.</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Weekday abbreviation in a repeat label (Friday).</extracomment>
        <translation>vie.</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Weekday abbreviation in a repeat label (Saturday).</extracomment>
        <translation>sáb.</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>Weekday abbreviation in a repeat label (Sunday).</extracomment>
        <translation>dom.</translation>
    </message>
    <message>
        <source>Monday</source>
        <extracomment>A weekday in a repeat label, after an ordinal: &quot;first %1&quot; as in &quot;Monthly on the first Monday&quot;.</extracomment>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>Month abbreviation in a repeat label, as in &quot;Yearly on 5 Jan&quot; or &quot;Monthly in Jan, Jul&quot; (January).</extracomment>
        <translation>ene.</translation>
    </message>
    <message>
        <source>Feb</source>
        <extracomment>Month abbreviation in a repeat label (February).</extracomment>
        <translation>feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <extracomment>Month abbreviation in a repeat label (March).</extracomment>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Apr</source>
        <extracomment>Month abbreviation in a repeat label (April).</extracomment>
        <translation>abr.</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>Month abbreviation in a repeat label (May).</extracomment>
        <translation>may.</translation>
    </message>
    <message>
        <source>Jun</source>
        <extracomment>Month abbreviation in a repeat label (June).</extracomment>
        <translation>jun.</translation>
    </message>
    <message>
        <source>Jul</source>
        <extracomment>Month abbreviation in a repeat label (July).</extracomment>
        <translation>jul.</translation>
    </message>
    <message>
        <source>Aug</source>
        <extracomment>Month abbreviation in a repeat label (August).</extracomment>
        <translation>ago.</translation>
    </message>
    <message>
        <source>Sep</source>
        <extracomment>Month abbreviation in a repeat label (September).</extracomment>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Month abbreviation in a repeat label (October).</extracomment>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <extracomment>Month abbreviation in a repeat label (November).</extracomment>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Month abbreviation in a repeat label (December).</extracomment>
        <translation>dic.</translation>
    </message>
    <message>
        <source>first %1</source>
        <extracomment>One item of &quot;%1 on the %2&quot; (&quot;Monthly on the first Monday, last Friday&quot;); %1 is a weekday. An article the language needs before each item goes here.</extracomment>
        <translation>el primer %1</translation>
    </message>
    <message>
        <source>second %1</source>
        <extracomment>As &quot;first %1&quot;: the second such weekday of the month.</extracomment>
        <translation>el segundo %1</translation>
    </message>
    <message>
        <source>third %1</source>
        <extracomment>As &quot;first %1&quot;: the third such weekday of the month.</extracomment>
        <translation>el tercer %1</translation>
    </message>
    <message>
        <source>fourth %1</source>
        <extracomment>As &quot;first %1&quot;: the fourth such weekday of the month.</extracomment>
        <translation>el cuarto %1</translation>
    </message>
    <message>
        <source>fifth %1</source>
        <extracomment>As &quot;first %1&quot;: the fifth such weekday of the month.</extracomment>
        <translation>el quinto %1</translation>
    </message>
    <message>
        <source>last %1</source>
        <extracomment>As &quot;first %1&quot;: the last such weekday of the month.</extracomment>
        <translation>el último %1</translation>
    </message>
    <message>
        <source>second last %1</source>
        <extracomment>As &quot;first %1&quot;: the one before the last such weekday of the month.</extracomment>
        <translation>el penúltimo %1</translation>
    </message>
    <message>
        <source>third last %1</source>
        <extracomment>As &quot;first %1&quot;: the third such weekday counted from the end of the month.</extracomment>
        <translation>el antepenúltimo %1</translation>
    </message>
    <message>
        <source>fourth last %1</source>
        <extracomment>As &quot;first %1&quot;: the fourth such weekday counted from the end of the month.</extracomment>
        <translation>el cuarto %1 desde el final</translation>
    </message>
    <message>
        <source>fifth last %1</source>
        <extracomment>As &quot;first %1&quot;: the fifth such weekday counted from the end of the month.</extracomment>
        <translation>el quinto %1 desde el final</translation>
    </message>
    <message>
        <source>the last day</source>
        <extracomment>One item of &quot;%1 on day %2&quot; and &quot;%1 on days %2&quot;, beside day numbers: &quot;Monthly on days 1, the last day&quot;.</extracomment>
        <translation>último</translation>
    </message>
    <message>
        <source>last day of %1</source>
        <extracomment>One item of the dates of &quot;%1 on %2&quot;: the last day of a month, %1 its abbreviation (&quot;Feb&quot;).</extracomment>
        <translation>último día de %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>date</comment>
        <extracomment>One item of the dates of &quot;%1 on %2&quot;: %1 the day&apos;s number, %2 the month&apos;s abbreviation (&quot;5 Jan&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <extracomment>A repeat label: an interval of more than one day.</extracomment>
        <translation>
            <numerusform>Cada día</numerusform>
            <numerusform>Cada %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <extracomment>A repeat label: an interval of more than one week; may be followed by &quot;on Mon, Fri&quot;.</extracomment>
        <translation>
            <numerusform>Cada semana</numerusform>
            <numerusform>Cada %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <extracomment>A repeat label: an interval of more than one month; may be followed by &quot;on the last day&quot;.</extracomment>
        <translation>
            <numerusform>Cada mes</numerusform>
            <numerusform>Cada %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <extracomment>A repeat label: an interval of more than one year; may be followed by &quot;on 5 Jan&quot;.</extracomment>
        <translation>
            <numerusform>Cada año</numerusform>
            <numerusform>Cada %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on the last day</source>
        <extracomment>A repeat label: %1 is &quot;Monthly&quot; or &quot;Every 2 months&quot;.</extracomment>
        <translation>%1, el último día</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <extracomment>A repeat label: %1 is &quot;Monthly&quot; or &quot;Every 2 months&quot;, %2 a day&apos;s number (&quot;Monthly on day 5&quot;).</extracomment>
        <translation>%1, el día %2</translation>
    </message>
    <message>
        <source>%1 on days %2</source>
        <extracomment>A repeat label: %1 is &quot;Monthly&quot; or &quot;Every 2 months&quot;, %2 a list of days (&quot;Monthly on days 1, 15&quot;).</extracomment>
        <translation>%1, los días %2</translation>
    </message>
    <message>
        <source>%1 on the %2</source>
        <extracomment>A repeat label: %1 is &quot;Monthly&quot; or &quot;Every 2 months&quot;, %2 a list such as &quot;first Monday, last Friday&quot;, whose items may carry the article.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 on weekdays</source>
        <extracomment>A repeat label: %1 is &quot;Every 2 weeks&quot; or &quot;Monthly&quot;: on Monday to Friday.</extracomment>
        <translation>%1, de lunes a viernes</translation>
    </message>
    <message>
        <source>%1 on weekends</source>
        <extracomment>A repeat label: %1 is &quot;Every 2 weeks&quot; or &quot;Monthly&quot;: on Saturday and Sunday.</extracomment>
        <translation>%1, los fines de semana</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>weekdays</comment>
        <extracomment>A repeat label: %1 is &quot;Every 2 weeks&quot; or &quot;Monthly&quot;, %2 a list of weekday abbreviations (&quot;Mon, Fri&quot;).</extracomment>
        <translation>%1, los %2</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>dates</comment>
        <extracomment>A repeat label: %1 is &quot;Yearly&quot; or &quot;Every 2 years&quot;, %2 a list of dates (&quot;5 Jan, last day of Feb&quot;).</extracomment>
        <translation>%1, el %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>A repeat label: %1 is the label so far (&quot;Daily&quot;, &quot;Monthly on Mon&quot;), %2 a list of month abbreviations.</extracomment>
        <translation>%1, en %2</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <extracomment>A repeat label: %1 is the label so far, %2 the last day in the user&apos;s date format (&quot;Daily until 31.12.2027&quot;).</extracomment>
        <translation>%1, hasta el %2</translation>
    </message>
</context>
<context>
    <name>RepeatRuleDialog</name>
    <message>
        <source>Mon</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Monday).</extracomment>
        <translation>lu</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Tuesday).</extracomment>
        <translation>ma</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Wednesday).</extracomment>
        <translation>mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Thursday).</extracomment>
        <translation>ju</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Friday).</extracomment>
        <translation>vi</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Saturday).</extracomment>
        <translation>sá</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Sunday).</extracomment>
        <translation>do</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Monthly repeat, &quot;On the [first] [Monday]&quot;.</extracomment>
        <translation>primer</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercer</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinto</translation>
    </message>
    <message>
        <source>last</source>
        <translation>último</translation>
    </message>
    <message>
        <source>Custom repeat</source>
        <translation>Repetición personalizada</translation>
    </message>
    <message>
        <source>Repeat every</source>
        <translation>Repetir cada</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Laborables</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Fines de semana</translation>
    </message>
    <message>
        <source>Each month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>El día</translation>
    </message>
    <message>
        <source>On the last day of the month</source>
        <translation>El último día del mes</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>El</translation>
    </message>
    <message>
        <source>Months without this day are skipped.</source>
        <translation>Los meses sin este día se saltan.</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>On</source>
        <translation>El</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Tras</translation>
    </message>
    <message>
        <source> times</source>
        <translation> veces</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Próximas:</translation>
    </message>
    <message>
        <source> none</source>
        <translation> ninguna</translation>
    </message>
    <message>
        <source>Repeat unit</source>
        <translation>Unidad de repetición</translation>
    </message>
    <message>
        <source>Whether the repeat counts days, weeks, months or years</source>
        <translation>Si la repetición cuenta días, semanas, meses o años</translation>
    </message>
    <message>
        <source>Pressed: the alarm rings on this day of the week</source>
        <translation>Pulsado: la alarma suena este día de la semana</translation>
    </message>
    <message>
        <source>Chooses Monday to Friday</source>
        <translation>Elige de lunes a viernes</translation>
    </message>
    <message>
        <source>Chooses Saturday and Sunday</source>
        <translation>Elige sábado y domingo</translation>
    </message>
    <message>
        <source>On a day of the month</source>
        <translation>Un día del mes</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Día del mes</translation>
    </message>
    <message>
        <source>On a weekday of the month</source>
        <translation>Un día de la semana del mes</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>Qué día de la semana del mes</translation>
    </message>
    <message>
        <source>The first, second, third, fourth, fifth or last one</source>
        <translation>El primero, segundo, tercero, cuarto, quinto o último</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Never ends</source>
        <translation>No termina nunca</translation>
    </message>
    <message>
        <source>Ends on a date</source>
        <translation>Termina en una fecha</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Ends after a number of times</source>
        <translation>Termina tras un número de veces</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Número de veces</translation>
    </message>
    <message>
        <source>The day of the week it falls on</source>
        <translation>El día de la semana en que cae</translation>
    </message>
</context>
<context>
    <name>RuleProblem</name>
    <message>
        <source>an empty rule</source>
        <translation>una regla vacía</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (not NAME=VALUE)</source>
        <extracomment>%1 is a part of the rule as written; NAME=VALUE is its form and stays.</extracomment>
        <translation>«%1» (no es NAME=VALUE)</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <extracomment>%1 is the name of a part of the rule, such as FREQ.</extracomment>
        <translation>%1 indicado dos veces</translation>
    </message>
    <message>
        <source>a rule without FREQ</source>
        <translation>una regla sin FREQ</translation>
    </message>
    <message>
        <source>COUNT together with UNTIL</source>
        <translation>COUNT junto con UNTIL</translation>
    </message>
    <message>
        <source>BYDAY with a number outside FREQ=MONTHLY</source>
        <translation>BYDAY con un número fuera de FREQ=MONTHLY</translation>
    </message>
    <message>
        <source>BYDAY mixing numbered and plain weekdays</source>
        <translation>BYDAY mezcla días de la semana numerados y simples</translation>
    </message>
    <message>
        <source>BYMONTHDAY with FREQ=WEEKLY</source>
        <translation>BYMONTHDAY con FREQ=WEEKLY</translation>
    </message>
    <message>
        <source>BYMONTHDAY=-1 with FREQ=DAILY</source>
        <translation>BYMONTHDAY=-1 con FREQ=DAILY</translation>
    </message>
    <message>
        <source>BYMONTHDAY together with BYDAY</source>
        <translation>BYMONTHDAY junto con BYDAY</translation>
    </message>
    <message>
        <source>BYMONTHDAY outside every month of BYMONTH</source>
        <translation>BYMONTHDAY fuera de todos los meses de BYMONTH</translation>
    </message>
    <message>
        <source>a rule the calendar library does not read</source>
        <translation>una regla que la biblioteca de calendario no puede leer</translation>
    </message>
    <message>
        <source>COUNT=%1 (no occurrence)</source>
        <extracomment>%1 is the rule&apos;s count of occurrences.</extracomment>
        <translation>COUNT=%1 (ninguna ocurrencia)</translation>
    </message>
    <message>
        <source>COUNT in the alarm file</source>
        <translation>COUNT en el archivo de alarmas</translation>
    </message>
</context>
<context>
    <name>SoundGroup</name>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Built-in chime</source>
        <translation>Campanilla integrada</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Elegir un archivo...</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Sonido:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>Stop ringing after</source>
        <translation>Dejar de sonar tras</translation>
    </message>
    <message>
        <source>Pause media players while an alarm rings</source>
        <translation>Pausar la música mientras suena</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Plays the sound for 5 seconds, as an alarm would</source>
        <translation>Reproduce el sonido 5 segundos, como una alarma</translation>
    </message>
    <message>
        <source>Choose a sound</source>
        <translation>Elegir un sonido</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.ogg *.oga *.opus *.flac *.mp3 *.m4a);;All files (*)</source>
        <translation>Sonidos (*.wav *.ogg *.oga *.opus *.flac *.mp3 *.m4a);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Sonido de la alarma</translation>
    </message>
    <message>
        <source>From 0 to 100 %</source>
        <translation>De 0 a 100 %</translation>
    </message>
    <message>
        <source>Test the sound</source>
        <translation>Probar el sonido</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Leer el mensaje</translation>
    </message>
    <message>
        <source>Says the alarm&apos;s title and message aloud while it rings, unless the alarm chooses otherwise</source>
        <translation>Lee en voz alta el título y el mensaje de la alarma mientras suena, salvo que la alarma elija otra cosa</translation>
    </message>
</context>
<context>
    <name>SoundWords</name>
    <message>
        <source>the sound server is not there (%1)</source>
        <extracomment>The reason in &quot;No sound could be played: %1&quot;; %1 says why the sound server cannot be reached.</extracomment>
        <translation>el servidor de sonido no está disponible (%1)</translation>
    </message>
    <message>
        <source>the file could not be played</source>
        <extracomment>The reason in &quot;Could not play %1: %2. Playing the built-in sound.&quot;</extracomment>
        <translation>no se pudo reproducir el archivo</translation>
    </message>
    <message>
        <source>not a sound it can decode</source>
        <extracomment>The reason in &quot;Could not play %1: %2. ...&quot;; &quot;it&quot; is the system&apos;s sound player.</extracomment>
        <translation>no es un sonido que el sistema pueda decodificar</translation>
    </message>
    <message>
        <source>the built-in sound could not be played</source>
        <extracomment>The reason in &quot;No sound could be played: %1&quot;; the built-in sound is the default chime.</extracomment>
        <translation>no se pudo reproducir el sonido integrado</translation>
    </message>
    <message>
        <source>the built-in sound is missing</source>
        <extracomment>The reason in &quot;No sound could be played: %1&quot;; the built-in sound is the default chime.</extracomment>
        <translation>falta el sonido integrado</translation>
    </message>
    <message>
        <source>the sound server library could not start</source>
        <translation>la biblioteca del servidor de sonido no pudo iniciarse</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>el servidor de sonido no responde</translation>
    </message>
</context>
<context>
    <name>SyncWords</name>
    <message>
        <source>This calendar URL is not used: plain http is only allowed to this computer; use https.</source>
        <translation>Esta URL de calendario no se usa: http sin cifrar solo se permite hacia este ordenador; use https.</translation>
    </message>
    <message>
        <source>The server could not be reached; changes wait here until it answers.</source>
        <translation>No se pudo conectar con el servidor; los cambios esperan aquí hasta que responda.</translation>
    </message>
    <message>
        <source>The server did not answer in time; changes wait here until it answers.</source>
        <translation>El servidor no respondió a tiempo; los cambios esperan aquí hasta que responda.</translation>
    </message>
    <message>
        <source>This computer does not trust the server&apos;s certificate; nothing was sent.</source>
        <translation>Este ordenador no confía en el certificado del servidor; no se envió nada.</translation>
    </message>
    <message>
        <source>The server refused the user name or password; enter them again.</source>
        <translation>El servidor rechazó el nombre de usuario o la contraseña; introdúzcalos de nuevo.</translation>
    </message>
    <message>
        <source>There is no calendar at this URL; check the calendar collection&apos;s URL.</source>
        <translation>No hay ningún calendario en esta URL; compruebe la URL de la colección de calendario.</translation>
    </message>
    <message>
        <source>The server answered with an error; the sync is tried again later.</source>
        <translation>El servidor respondió con un error; la sincronización se reintentará más tarde.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read; the sync is tried again later.</source>
        <translation>No se pudo leer la respuesta del servidor; la sincronización se reintentará más tarde.</translation>
    </message>
    <message>
        <source>The sync&apos;s record beside the alarm file could not be saved; check that folder&apos;s free space and permissions.</source>
        <translation>No se pudo guardar el registro de sincronización junto al archivo de alarmas; compruebe el espacio libre y los permisos de esa carpeta.</translation>
    </message>
    <message>
        <source>%1 Details: %2</source>
        <extracomment>%1 says what stopped the sync and what to do, %2 the server&apos;s answer or what could not be read.</extracomment>
        <translation>%1 Detalles: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <extracomment>Alarms added or changed on the calendar server.</extracomment>
        <translation>
            <numerusform>%n enviada</numerusform>
            <numerusform>%n enviadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <extracomment>Alarms deleted on the calendar server.</extracomment>
        <translation>
            <numerusform>%n eliminada en el servidor</numerusform>
            <numerusform>%n eliminadas en el servidor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <extracomment>Alarms added or changed here from the calendar server.</extracomment>
        <translation>
            <numerusform>%n recibida</numerusform>
            <numerusform>%n recibidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted here</source>
        <extracomment>Alarms deleted on this computer because the server&apos;s were.</extracomment>
        <translation>
            <numerusform>%n eliminada aquí</numerusform>
            <numerusform>%n eliminadas aquí</numerusform>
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
        <translation>1 conflicto</translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <extracomment>Alarms changed on both computers since the last sync.</extracomment>
        <translation>
            <numerusform>%n conflicto</numerusform>
            <numerusform>%n conflictos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting to go up</source>
        <extracomment>Local changes that could not go up and are tried again at the next sync.</extracomment>
        <translation>
            <numerusform>%n pendiente de envío</numerusform>
            <numerusform>%n pendientes de envío</numerusform>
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
        <translation>1 alarma se modificó en ambos ordenadores; la versión de este ordenador se conserva como una copia marcada %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms changed on both computers; the versions from this computer are kept as copies marked %1.</source>
        <translation>
            <numerusform>%n alarma se modificó en ambos ordenadores; la versión de este ordenador se conserva como una copia marcada %1.</numerusform>
            <numerusform>%n alarmas se modificaron en ambos ordenadores; las versiones de este ordenador se conservan como copias marcadas %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped on another computer</source>
        <extracomment>On the alarm window of an alarm that was stopped, snoozed or skipped on another computer.</extracomment>
        <translation>Detenida en otro ordenador</translation>
    </message>
    <message>
        <source>Every minute</source>
        <extracomment>A choice of how often the alarms are synced with the calendar.</extracomment>
        <translation>Cada minuto</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Cada minuto</numerusform>
            <numerusform>Cada %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave the password out of the URL; enter it in its own field.</source>
        <translation>Quite la contraseña de la URL; introdúzcala en su propio campo.</translation>
    </message>
    <message>
        <source>Plain http is only allowed to this computer; use https.</source>
        <translation>http sin cifrar solo se permite hacia este ordenador; use https.</translation>
    </message>
    <message>
        <source>Not a calendar URL: write it as https://server/path/.</source>
        <translation>No es una URL de calendario: escríbala como https://servidor/ruta/.</translation>
    </message>
</context>
<context>
    <name>Termination</name>
    <message>
        <source>belvarin: the way out was held in the save.
</source>
        <translation>belvarin: la salida se detuvo al guardar.
</translation>
    </message>
    <message>
        <source>belvarin: the way out was held in the event loop.
</source>
        <translation>belvarin: la salida se detuvo en el bucle de eventos.
</translation>
    </message>
    <message>
        <source>belvarin: the way out was held after the event loop.
</source>
        <translation>belvarin: la salida se detuvo tras el bucle de eventos.
</translation>
    </message>
    <message>
        <source>belvarin: the way out took too long; ending now.
</source>
        <translation>belvarin: la salida tardó demasiado; se termina ahora.
</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Belvarin is already running, but did not answer.</source>
        <translation>Belvarin ya está en marcha, pero no ha respondido.</translation>
    </message>
</context>
</TS>
