<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Belvarin</source>
        <translation>Belvarin</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>Programmeur : </translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Web: </source>
        <translation>Web : </translation>
    </message>
    <message>
        <source>If you have found any bugs please let me know. Thank you!</source>
        <translation>Si vous avez trouvé des bogues, faites-le-moi savoir. Merci !</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>Programmer: %1</source>
        <translation>Programmeur : %1</translation>
    </message>
    <message>
        <source>A click writes a mail to this address</source>
        <translation>Un clic écrit un courriel à cette adresse</translation>
    </message>
    <message>
        <source>A click opens this web page</source>
        <translation>Un clic ouvre cette page web</translation>
    </message>
</context>
<context>
    <name>AlarmCommand</name>
    <message>
        <source>belvarin: %1
</source>
        <extracomment>A message of the command line on standard error; &quot;belvarin&quot; is the program&apos;s name and stays.</extracomment>
        <translation>belvarin : %1
</translation>
    </message>
    <message>
        <source>--at and --in cannot be used together</source>
        <translation>--at et --in ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no moment: WHEN is YYYY-MM-DD HH:MM[:SS] or HH:MM[:SS]</source>
        <extracomment>WHEN is the name of --at&apos;s value in --help, and stays; %1 is the text given.</extracomment>
        <translation>« %1 » n&apos;est pas un moment : WHEN s&apos;écrit AAAA-MM-JJ HH:MM[:SS] ou HH:MM[:SS]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid duration: DURATION is like 90s, 10m or 1h30m</source>
        <extracomment>DURATION is the name of --in&apos;s value in --help, and stays; 90s, 10m, 1h30m too.</extracomment>
        <translation>« %1 » n&apos;est pas une durée valable : DURATION s&apos;écrit par exemple 90s, 10m ou 1h30m</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date: --until takes YYYY-MM-DD</source>
        <translation>« %1 » n&apos;est pas une date : --until prend AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>there is no alarm %1: the rows of --list count from 1</source>
        <translation>il n&apos;y a pas d&apos;alarme %1 : les lignes de --list se comptent à partir de 1</translation>
    </message>
    <message>
        <source>there is no alarm %1 (the list has 1 alarm)</source>
        <translation>il n&apos;y a pas d&apos;alarme %1 (la liste a 1 alarme)</translation>
    </message>
    <message>
        <source>no alarm has the key %1</source>
        <translation>aucune alarme n&apos;a la clé %1</translation>
    </message>
    <message>
        <source>%1 alarms have the key %2 (they differ only in their dates): name one by its row</source>
        <extracomment>%1 is a number of alarms (two or more), %2 their key.</extracomment>
        <translation>%1 alarmes ont la clé %2 (elles ne diffèrent que par leur date) : désignez-en une par sa ligne</translation>
    </message>
    <message>
        <source>alarm %1 does not repeat, so it has no next time to skip</source>
        <extracomment>%1 is the alarm&apos;s row number in --list.</extracomment>
        <translation>l&apos;alarme %1 ne se répète pas : elle n&apos;a pas d&apos;occurrence suivante à sauter</translation>
    </message>
    <message>
        <source>alarm %1 has a repeat Belvarin does not know, so it has no next time</source>
        <translation>l&apos;alarme %1 a une périodicité que Belvarin ne connaît pas : elle n&apos;a pas d&apos;occurrence suivante</translation>
    </message>
    <message>
        <source>alarm %1 has a date or time that does not read</source>
        <translation>l&apos;alarme %1 a une date ou une heure illisible</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no repeat: say every N days, weeks, months or years</source>
        <translation>« %1 » n&apos;est pas une périodicité : écrivez every N days, weeks, months ou years</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no repeat: RULE is daily, weekly, weekdays, weekends, day names such as mon,wed,fri, monthly, yearly, every N days|weeks|months|years, or an RRULE</source>
        <extracomment>The words daily, weekly, weekdays, weekends, mon,wed,fri, monthly, yearly and every N days|weeks|months|years are what --repeat takes, and stay.</extracomment>
        <translation>« %1 » n&apos;est pas une périodicité : RULE vaut daily, weekly, weekdays, weekends, des noms de jours comme mon,wed,fri, monthly, yearly, every N days|weeks|months|years, ou une RRULE</translation>
    </message>
    <message>
        <source>the repeat rule is not supported: %1</source>
        <extracomment>%1 names the part of the rule that is not supported, such as FREQ=HOURLY.</extracomment>
        <translation>la règle de répétition n&apos;est pas prise en charge : %1</translation>
    </message>
    <message>
        <source>--repeat excludes --daily and --weekly</source>
        <translation>--repeat exclut --daily et --weekly</translation>
    </message>
    <message>
        <source>--until needs a repeat: --repeat, --daily or --weekly</source>
        <translation>--until demande une périodicité : --repeat, --daily ou --weekly</translation>
    </message>
    <message>
        <source>the repeat has no occurrence from %1 on</source>
        <extracomment>%1 is a date, YYYY-MM-DD.</extracomment>
        <translation>la répétition n&apos;a aucune occurrence à partir du %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no iCalendar file: it holds a NUL byte</source>
        <translation>« %1 » n&apos;est pas un fichier iCalendar : il contient un octet NUL</translation>
    </message>
    <message>
        <source>&apos;%1&apos; looks like UTF-16 text without a byte-order mark; save it as UTF-8</source>
        <translation>« %1 » semble être du texte UTF-16 sans indicateur d&apos;ordre des octets ; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no iCalendar file: it holds no calendar (BEGIN:VCALENDAR)</source>
        <translation>« %1 » n&apos;est pas un fichier iCalendar : il ne contient aucun calendrier (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the change could not be saved: %1</source>
        <extracomment>%1 says why, as the error of the save has it.</extracomment>
        <translation>la modification n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message numerus="yes">
        <source>there is no alarm %1 (the list has %n alarms)</source>
        <translation>
            <numerusform>il n&apos;y a pas d&apos;alarme %1 (la liste a %n alarme)</numerusform>
            <numerusform>il n&apos;y a pas d&apos;alarme %1 (la liste a %n alarmes)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: there is no file &apos;%2&apos;</source>
        <extracomment>%1 names the option, such as --sound-file; %2 is the file.</extracomment>
        <translation>%1 : il n&apos;y a pas de fichier « %2 »</translation>
    </message>
    <message>
        <source>%1: the file &apos;%2&apos; cannot be read</source>
        <translation>%1 : le fichier « %2 » ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4</source>
        <extracomment>%1 names the option, such as --volume; %2 is the value given, %3 and %4 the range.</extracomment>
        <translation>%1 : %2 est hors de %3 à %4</translation>
    </message>
    <message>
        <source>%1: the system knows no time zone &apos;%2&apos; (say one such as Europe/Berlin)</source>
        <extracomment>%1 names the option, such as --tz; %2 is the zone given.</extracomment>
        <translation>%1 : le système ne connaît pas de fuseau horaire « %2 » (indiquez-en un comme Europe/Berlin)</translation>
    </message>
    <message>
        <source>no calendar is set up to sync with (Customize, Sync).</source>
        <translation>aucun agenda n&apos;est configuré pour la synchronisation (Personnaliser, Synchronisation).</translation>
    </message>
</context>
<context>
    <name>AlarmCommandLine</name>
    <message>
        <source>belvarin: the change is saved, but the preferences could not note the file&apos;s new date and time formats: </source>
        <translation>belvarin : la modification est enregistrée, mais les préférences n&apos;ont pas pu noter les nouveaux formats de date et d&apos;heure du fichier : </translation>
    </message>
    <message>
        <source>belvarin: the running Belvarin gave an answer that is not understood.
</source>
        <translation>belvarin : le Belvarin en cours a donné une réponse incompréhensible.
</translation>
    </message>
    <message>
        <source>belvarin: another Belvarin command is using the alarm file.
</source>
        <translation>belvarin : une autre commande Belvarin utilise le fichier des alarmes.
</translation>
    </message>
    <message>
        <source>belvarin: Belvarin is running, but did not answer.
</source>
        <translation>belvarin : Belvarin tourne, mais n&apos;a pas répondu.
</translation>
    </message>
    <message>
        <source>Exported 1 alarm to %1.
</source>
        <translation>1 alarme exportée vers %1.
</translation>
    </message>
    <message>
        <source>belvarin: the running Belvarin does not know this command.
</source>
        <translation>belvarin : le Belvarin en cours ne connaît pas cette commande.
</translation>
    </message>
    <message>
        <source>the running Belvarin has not loaded its alarms, so it neither lists nor changes them.</source>
        <translation>le Belvarin en cours n&apos;a pas chargé ses alarmes ; il ne peut donc ni les lister ni les modifier.</translation>
    </message>
    <message>
        <source>belvarin: cannot read &apos;%1&apos;: %2
</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>belvarin : impossible de lire « %1 » : %2
</translation>
    </message>
    <message>
        <source>belvarin: &apos;%1&apos; is larger than %2 MB, more than a calendar of alarms holds
</source>
        <extracomment>%2 is a number of megabytes.</extracomment>
        <translation>belvarin : « %1 » dépasse %2 Mo, plus que ne contient un calendrier d&apos;alarmes
</translation>
    </message>
    <message>
        <source>belvarin: cannot read &apos;%1&apos;
</source>
        <translation>belvarin : impossible de lire « %1 »
</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n alarms to %1.
</source>
        <translation>
            <numerusform>%n alarme exportée vers %1.
</numerusform>
            <numerusform>%n alarmes exportées vers %1.
</numerusform>
        </translation>
    </message>
    <message>
        <source>belvarin: Belvarin ended while it carried out the command; --list shows whether it was done.
</source>
        <translation>belvarin : Belvarin s&apos;est arrêté pendant qu&apos;il exécutait la commande ; --list montre si elle a été faite.
</translation>
    </message>
    <message>
        <source>Belvarin did not take up the command in time, so it did not carry it out.</source>
        <translation>Belvarin n&apos;a pas pris la commande à temps, il ne l&apos;a donc pas exécutée.</translation>
    </message>
</context>
<context>
    <name>AlarmEditor</name>
    <message>
        <source>Add alarm</source>
        <translation>Ajouter une alarme</translation>
    </message>
    <message>
        <source>Alarm title: </source>
        <translation>Titre : </translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Message :</translation>
    </message>
    <message>
        <source>Alarm options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation>Jouer un son</translation>
    </message>
    <message>
        <source>Periodicity * </source>
        <translation>Périodicité * </translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Delete after execute</source>
        <translation>Supprimer ensuite</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Select time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>* - Select the periodicity of the action. If you choose &quot;Daily&quot;,  the action will be repetead daily, at the same hour, until you delete the action; if you choose &quot;Weekly &quot; the action will be repeated weekly and if you choose &quot;Delete after execute&quot;, the alarm will be deleted after execute.</source>
        <translation>* – Choisissez la périodicité. «&#xa0;Chaque jour&#xa0;»&#xa0;: tous les jours à la même heure, jusqu&apos;à sa suppression ; «&#xa0;Chaque semaine&#xa0;»&#xa0;: toutes les semaines ; «&#xa0;Supprimer ensuite&#xa0;»&#xa0;: supprimée après avoir sonné.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisée…</translation>
    </message>
    <message>
        <source>Modify alarm</source>
        <translation>Modifier l&apos;alarme</translation>
    </message>
    <message>
        <source>Ocassion passed!</source>
        <translation>Ce moment est déjà passé !</translation>
    </message>
    <message>
        <source>Complete the &quot;Alarm title&quot; field</source>
        <translation>Remplissez le champ « Titre »</translation>
    </message>
    <message>
        <source>Complete the &quot;Message&quot; field</source>
        <translation>Remplissez le champ « Message »</translation>
    </message>
    <message>
        <source>An alarm cannot hold a NUL character</source>
        <translation>Une alarme ne peut pas contenir de caractère NUL</translation>
    </message>
    <message>
        <source>The &quot;Alarm title&quot; field cannot hold a line break</source>
        <translation>Le champ « Titre » ne peut pas contenir de saut de ligne</translation>
    </message>
    <message>
        <source>The &quot;Alarm title&quot; field takes at most %1 characters</source>
        <translation>Le champ « Titre » accepte au plus %1 caractères</translation>
    </message>
    <message>
        <source>The &quot;Message&quot; field takes at most %1 characters</source>
        <translation>Le champ « Message » accepte au plus %1 caractères</translation>
    </message>
    <message>
        <source>An alarm cannot hold a control character</source>
        <translation>Une alarme ne peut pas contenir de caractère de contrôle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>If you choose &quot;Custom…&quot;, a dialog sets the repeat: every so many days, weeks, months or years, on which days, and until when.</source>
        <translation>«&#xa0;Personnalisée…&#xa0;»&#xa0;: une fenêtre règle la répétition (tous les tant de jours, semaines, mois ou années, quels jours, jusqu&apos;à quand).</translation>
    </message>
    <message>
        <source>That moment has passed: the rule&apos;s next time is %1 %2. OK stores it.</source>
        <extracomment>%1 and %2 are the date and time the editor moved the alarm to.</extracomment>
        <translation>Ce moment est passé : la prochaine fois de la règle est le %1 %2. OK l&apos;enregistre.</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Fewer options</source>
        <translation>Moins d&apos;options</translation>
    </message>
    <message>
        <source>Alarm title</source>
        <translation>Titre de l&apos;alarme</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Alarm date</source>
        <translation>Date de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Heure de l&apos;alarme</translation>
    </message>
    <message>
        <source>Opens a dialog that sets the repeat: every so many days, weeks, months or years</source>
        <translation>Ouvre une boîte de dialogue qui règle la répétition : tous les tant de jours, semaines, mois ou années</translation>
    </message>
    <message>
        <source>The alarm&apos;s own sound file, volume, fade-in, ring limit, snooze length and time zone</source>
        <translation>Fichier son, volume, fondu, limite de sonnerie, durée de répétition et fuseau horaire propres à l&apos;alarme</translation>
    </message>
</context>
<context>
    <name>AlarmListView</name>
    <message>
        <source>Time zone: %1</source>
        <translation>Fuseau horaire : %1</translation>
    </message>
    <message>
        <source>%1 %2 in %3, shown in local time</source>
        <translation>%1 %2 en %3, affiché en heure locale</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Hour</source>
        <extracomment>Column title: the time of day the alarm is due.</extracomment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Periodicity</source>
        <extracomment>Column title: how the alarm repeats (Daily, Weekly, ...).</extracomment>
        <translation>Périodicité</translation>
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
        <translation>son</translation>
    </message>
    <message>
        <source>silent</source>
        <extracomment>The sound column of --list: the alarm plays no sound. One short word.</extracomment>
        <translation>muet</translation>
    </message>
    <message>
        <source>missed</source>
        <extracomment>After the key in --list: the alarm&apos;s moment passed while Belvarin did not run. One short word.</extracomment>
        <translation>manquée</translation>
    </message>
</context>
<context>
    <name>AlarmOptionsSection</name>
    <message>
        <source>As in Customize</source>
        <translation>Comme dans Personnaliser</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Sound file:</source>
        <translation>Fichier son :</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Fade-in:</source>
        <translation>Fondu :</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Ring limit:</source>
        <translation>Durée de sonnerie :</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Snooze:</source>
        <translation>Répéter :</translation>
    </message>
    <message>
        <source>until stopped</source>
        <translation>jusqu&apos;à l&apos;arrêt</translation>
    </message>
    <message>
        <source>As in Customize: the computer&apos;s local time</source>
        <translation>Comme dans Personnaliser : l&apos;heure locale de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Plays this alarm&apos;s sound as it will ring</source>
        <translation>Joue le son de cette alarme tel qu&apos;il sonnera</translation>
    </message>
    <message>
        <source>Sound file: &quot;%1&quot; does not exist or cannot be read.</source>
        <extracomment>%1 is the path typed or chosen.</extracomment>
        <translation>Fichier son : « %1 » n&apos;existe pas ou ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Volume: %1 is not between 0 and 100.</source>
        <translation>Volume : %1 n&apos;est pas entre 0 et 100.</translation>
    </message>
    <message>
        <source>Time zone: &quot;%1&quot; is not a time zone this computer knows.</source>
        <extracomment>%1 is the zone typed.</extracomment>
        <translation>Fuseau horaire : « %1 » n&apos;est pas un fuseau que cet ordinateur connaît.</translation>
    </message>
    <message>
        <source>%1 as in Customize</source>
        <extracomment>Accessible name of an &quot;As in Customize&quot; box; %1 is the option (&quot;Volume&quot;).</extracomment>
        <translation>%1 comme dans Personnaliser</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Fade-in</source>
        <translation>Fondu d&apos;entrée</translation>
    </message>
    <message>
        <source>Ring limit</source>
        <translation>Limite de sonnerie</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>Durée de répétition</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Test this alarm&apos;s sound</source>
        <translation>Tester le son de cette alarme</translation>
    </message>
    <message>
        <source>Speak aloud</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>Speech:</source>
        <translation>Voix :</translation>
    </message>
    <message>
        <source>Speech as in Customize</source>
        <translation>Voix comme dans Personnaliser</translation>
    </message>
</context>
<context>
    <name>AlarmWindow</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Message title</source>
        <translation>Titre du message</translation>
    </message>
    <message>
        <source>Stop alarm</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Sample alarm window :)) .. 
you can make changes ;)) enjoy!</source>
        <translation>Exemple de fenêtre d&apos;alarme :)) .. 
vous pouvez la modifier ;)) amusez-vous !</translation>
    </message>
    <message>
        <source>sn</source>
        <translation>sn</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>Could not play %1: %2. Playing the built-in sound.</source>
        <translation>Impossible de jouer %1 : %2. Le son intégré est joué à la place.</translation>
    </message>
    <message>
        <source>No sound could be played: %1</source>
        <translation>Aucun son n&apos;a pu être joué : %1</translation>
    </message>
    <message>
        <source>Snooze for 1 hour</source>
        <translation>Répéter dans 1 heure</translation>
    </message>
    <message>
        <source>Snooze for %1 minutes</source>
        <translation>Répéter dans %1 minutes</translation>
    </message>
    <message>
        <source>%1: %2, and the built-in sound is missing</source>
        <extracomment>The reason in &quot;No sound could be played: %1&quot;: %1 is the chosen file&apos;s name, %2 why it could not be played.</extracomment>
        <translation>%1 : %2, et le son intégré est introuvable</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>Beside the alarm window&apos;s title: how many alarms wait behind the one shown. Keep it short.</extracomment>
        <translation>
            <numerusform>%n de plus</numerusform>
            <numerusform>%n de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute late</source>
        <translation>1 minute de retard</translation>
    </message>
    <message>
        <source>%1 minutes late</source>
        <translation>%1 minutes de retard</translation>
    </message>
    <message>
        <source>Stops the sound and closes the alarm window</source>
        <translation>Arrête le son et ferme la fenêtre d&apos;alarme</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation>Jouer un son</translation>
    </message>
    <message>
        <source>Snooze for</source>
        <translation>Répéter dans</translation>
    </message>
    <message>
        <source>%1. The arrow beside it opens a menu of 5, 10, 15 and 30 minutes and 1 hour.</source>
        <extracomment>Accessible description of the Snooze button; %1 is its tooltip (&quot;Snooze for 10 minutes&quot;).</extracomment>
        <translation>%1. La flèche à côté ouvre un menu de 5, 10, 15 et 30 minutes et 1 heure.</translation>
    </message>
    <message>
        <source>The message could not be spoken: there is no speech engine.</source>
        <translation>Le message n&apos;a pas pu être lu : aucun moteur de synthèse vocale.</translation>
    </message>
    <message>
        <source>The message could not be spoken: there is no speech engine (%1).</source>
        <extracomment>%1 is the speech engine&apos;s own words for what went wrong.</extracomment>
        <translation>Le message n&apos;a pas pu être lu : aucun moteur de synthèse vocale (%1).</translation>
    </message>
</context>
<context>
    <name>AlarmsBus</name>
    <message>
        <source>a snooze lasts from 1 to 1440 minutes</source>
        <translation>une répétition dure de 1 à 1440 minutes</translation>
    </message>
    <message>
        <source>no alarm is on screen</source>
        <translation>aucune alarme n&apos;est à l&apos;écran</translation>
    </message>
    <message>
        <source>no alarm is on screen, or its copy was refused</source>
        <extracomment>The alarm on screen could not be snoozed: its copy (the snooze) was refused by the editor&apos;s rules.</extracomment>
        <translation>aucune alarme n&apos;est à l&apos;écran, ou sa copie a été refusée</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no moment: say a duration such as 90s, 10m or 1h30m, or YYYY-MM-DD HH:MM[:SS] or HH:MM[:SS]</source>
        <translation>« %1 » n&apos;est pas un moment : indiquez une durée comme 90s, 10m ou 1h30m, ou AAAA-MM-JJ HH:MM[:SS] ou HH:MM[:SS]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no repeat: say daily, weekly, weekdays, weekends, day names such as mon,wed,fri, monthly, yearly, every N days|weeks|months|years, or an RRULE</source>
        <extracomment>The words daily, weekly, weekdays, weekends, mon,wed,fri, monthly, yearly and every N days|weeks|months|years are what the repeat takes, and stay.</extracomment>
        <translation>« %1 » n&apos;est pas une répétition : indiquez daily, weekly, weekdays, weekends, des noms de jours comme mon,wed,fri, monthly, yearly, every N days|weeks|months|years, ou une RRULE</translation>
    </message>
    <message>
        <source>the alarm does not repeat, so it has no next time to skip</source>
        <translation>l&apos;alarme ne se répète pas, elle n&apos;a donc pas de prochaine fois à sauter</translation>
    </message>
    <message>
        <source>the alarm has a repeat Belvarin does not know, so it has no next time</source>
        <translation>l&apos;alarme a une répétition que Belvarin ne connaît pas, elle n&apos;a donc pas de prochaine fois</translation>
    </message>
    <message>
        <source>the alarm has a date or time that does not read</source>
        <translation>l&apos;alarme a une date ou une heure illisible</translation>
    </message>
    <message>
        <source>%1 alarms have the key %2 (they differ only in their dates)</source>
        <extracomment>%1 is a number of alarms (two or more), %2 their key.</extracomment>
        <translation>%1 alarmes ont la clé %2 (elles ne diffèrent que par leur date)</translation>
    </message>
    <message>
        <source>%1: no such option</source>
        <extracomment>%1 is a key of the options given.</extracomment>
        <translation>%1 : cette option n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1: a value of the wrong type</source>
        <translation>%1 : une valeur du mauvais type</translation>
    </message>
    <message>
        <source>sound_file: the path must be absolute</source>
        <translation>sound_file : le chemin doit être absolu</translation>
    </message>
</context>
<context>
    <name>CalendarSync</name>
    <message>
        <source>%1 (conflict)</source>
        <extracomment>The title of the copy kept of an alarm changed here and on another computer; %1 is its title.</extracomment>
        <translation>%1 (conflit)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos; is no row number or alarm key.</source>
        <translation>« %1 » n&apos;est ni un numéro de ligne ni une clé d&apos;alarme.</translation>
    </message>
    <message>
        <source>Add an alarm with this title.</source>
        <translation>Ajouter une alarme portant ce titre.</translation>
    </message>
    <message>
        <source>The new alarm&apos;s message (with --add).</source>
        <translation>Le message de la nouvelle alarme (avec --add).</translation>
    </message>
    <message>
        <source>When it is due, in local time: YYYY-MM-DD HH:MM[:SS], or HH:MM[:SS] for the next such moment, today or tomorrow.</source>
        <translation>Quand elle sonne, en heure locale : AAAA-MM-JJ HH:MM[:SS], ou HH:MM[:SS] pour le prochain moment de ce genre, aujourd&apos;hui ou demain.</translation>
    </message>
    <message>
        <source>Or how long from now: 90s, 10m, 1h30m.</source>
        <translation>Ou dans combien de temps : 90s, 10m, 1h30m.</translation>
    </message>
    <message>
        <source>The new alarm repeats every day.</source>
        <translation>La nouvelle alarme se répète chaque jour.</translation>
    </message>
    <message>
        <source>The new alarm repeats every week. Without --daily or --weekly it is deleted after it fires.</source>
        <translation>La nouvelle alarme se répète chaque semaine. Sans --daily ni --weekly, elle est supprimée après avoir sonné.</translation>
    </message>
    <message>
        <source>The new alarm plays the sound.</source>
        <translation>La nouvelle alarme joue le son.</translation>
    </message>
    <message>
        <source>Print the alarms, one a line: row, date and time, periodicity, sound, title, message, key (tab-separated; a line break shows as \n). The key names an alarm for as long as its title, message, time, periodicity and sound stay the same.</source>
        <translation>Afficher les alarmes, une par ligne : ligne, date et heure, périodicité, son, titre, message, clé (séparés par des tabulations ; un saut de ligne s&apos;affiche \n). La clé désigne une alarme tant que son titre, son message, son heure, sa périodicité et son son restent les mêmes.</translation>
    </message>
    <message>
        <source>With --list: print a JSON array instead.</source>
        <translation>Avec --list : afficher plutôt un tableau JSON.</translation>
    </message>
    <message>
        <source>Delete the alarm of row N of --list, or the one whose key is N (safe while alarms fire and rows move).</source>
        <translation>Supprimer l&apos;alarme de la ligne N de --list, ou celle dont la clé est N (sûr même quand des alarmes sonnent et que les lignes bougent).</translation>
    </message>
    <message>
        <source>How the new alarm repeats: daily, weekly, weekdays, weekends, day names such as mon,wed,fri, monthly, yearly, every N days|weeks|months|years, or an iCalendar RRULE. It goes to the rule&apos;s first occurrence at or after --at or --in.</source>
        <translation>Comment la nouvelle alarme se répète : daily, weekly, weekdays, weekends, des noms de jours comme mon,wed,fri, monthly, yearly, every N days|weeks|months|years, ou une RRULE iCalendar. Elle se place à la première occurrence de la règle à partir de --at ou --in.</translation>
    </message>
    <message>
        <source>The last day the new alarm repeats on (YYYY-MM-DD).</source>
        <translation>Le dernier jour où la nouvelle alarme se répète (AAAA-MM-JJ).</translation>
    </message>
    <message>
        <source>Move the repeating alarm of row N of --list (or with key N) on to its following occurrence.</source>
        <translation>Avancer l&apos;alarme répétée de la ligne N de --list (ou de clé N) à son occurrence suivante.</translation>
    </message>
    <message>
        <source>Turn off the alarm of row N of --list (or with key N): it keeps its place and never fires until turned on.</source>
        <translation>Désactiver l&apos;alarme de la ligne N de --list (ou de clé N) : elle garde sa place et ne sonne plus jusqu&apos;à sa réactivation.</translation>
    </message>
    <message>
        <source>Turn on the alarm of row N of --list (or with key N).</source>
        <translation>Activer l&apos;alarme de la ligne N de --list (ou de clé N).</translation>
    </message>
    <message>
        <source>Write every alarm as an event of one iCalendar file (- for standard output).</source>
        <translation>Écrire chaque alarme comme un événement d&apos;un fichier iCalendar (- pour la sortie standard).</translation>
    </message>
    <message>
        <source>Belvarin, a desktop alarm scheduler.

  -tray          Start in the notification area (only as the first
                 argument).

Qt&apos;s standard options, such as -platform and -display, work as well
(not with --add, --list or --delete, which need no display).</source>
        <translation>Belvarin, un planificateur d&apos;alarmes pour le bureau.

  -tray          Démarrer dans la zone de notification (seulement
                 en premier argument).

Les options standard de Qt, comme -platform et -display, fonctionnent aussi
(pas avec --add, --list ou --delete, qui n&apos;ont pas besoin d&apos;affichage).</translation>
    </message>
    <message>
        <source>--%1 only goes with --%2.</source>
        <translation>--%1 ne va qu&apos;avec --%2.</translation>
    </message>
    <message>
        <source>--export-ics and --import-ics go alone.</source>
        <translation>--export-ics et --import-ics s&apos;emploient seules.</translation>
    </message>
    <message>
        <source>Choose one of --add, --list, --delete, --skip, --off and --on.</source>
        <translation>Choisissez une seule option parmi --add, --list, --delete, --skip, --off et --on.</translation>
    </message>
    <message>
        <source>--at and --in cannot be used together.</source>
        <translation>--at et --in ne peuvent pas être utilisées ensemble.</translation>
    </message>
    <message>
        <source>--add needs one of --at and --in.</source>
        <translation>--add demande --at ou --in.</translation>
    </message>
    <message>
        <source>--daily and --weekly exclude each other.</source>
        <translation>--daily et --weekly s&apos;excluent.</translation>
    </message>
    <message>
        <source>--%1 needs a FILE.</source>
        <translation>--%1 demande un FICHIER (FILE).</translation>
    </message>
    <message>
        <source>Unknown option &apos;--tray&apos;. Did you mean &apos;-tray&apos;?</source>
        <translation>Option « --tray » inconnue. Vouliez-vous dire « -tray » ?</translation>
    </message>
    <message>
        <source>belvarin: %1
Try &apos;belvarin --help&apos; for the options.
</source>
        <translation>belvarin : %1
Essayez « belvarin --help » pour voir les options.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Usage: belvarin [-tray] [options]</source>
        <translation>Usage : belvarin [-tray] [options]</translation>
    </message>
    <message>
        <source>belvarin: &apos;%1&apos; is no option of Belvarin; it is ignored.
</source>
        <translation>belvarin : « %1 » n&apos;est pas une option de Belvarin ; elle est ignorée.
</translation>
    </message>
    <message>
        <source>Add the events of iCalendar files (- for standard input) as alarms: --import-ics a.ics b.ics. Exit status 3: some events were refused.</source>
        <translation>Ajouter comme alarmes les événements de fichiers iCalendar (- pour l&apos;entrée standard) : --import-ics a.ics b.ics. Code de sortie 3 : certains événements ont été refusés.</translation>
    </message>
    <message>
        <source>The new alarm&apos;s own sound file (it plays the sound).</source>
        <translation>Le fichier son propre de la nouvelle alarme (elle joue le son).</translation>
    </message>
    <message>
        <source>The new alarm&apos;s volume, 0 to 100.</source>
        <translation>Le volume de la nouvelle alarme, de 0 à 100.</translation>
    </message>
    <message>
        <source>How long the new alarm&apos;s sound takes to grow to its volume.</source>
        <translation>Le temps que met le son de la nouvelle alarme pour atteindre son volume.</translation>
    </message>
    <message>
        <source>How long the new alarm rings at most (0: until stopped).</source>
        <translation>La durée maximale de sonnerie de la nouvelle alarme (0 : jusqu&apos;à l&apos;arrêt).</translation>
    </message>
    <message>
        <source>How long the new alarm&apos;s Snooze lasts.</source>
        <translation>La durée du report de la nouvelle alarme.</translation>
    </message>
    <message>
        <source>The new alarm&apos;s time zone, such as America/New_York: --at is read in it, and the alarm keeps that zone&apos;s clock.</source>
        <translation>Le fuseau horaire de la nouvelle alarme, comme America/New_York : --at s&apos;y lit, et l&apos;alarme suit l&apos;heure de ce fuseau.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number, not &apos;%2&apos;.</source>
        <translation>--%1 prend un nombre entier, pas « %2 ».</translation>
    </message>
    <message>
        <source>The new alarm&apos;s title and message are spoken as it rings.</source>
        <translation>Le titre et le message de la nouvelle alarme sont lus pendant qu&apos;elle sonne.</translation>
    </message>
    <message>
        <source>The new alarm is not spoken. Without --speak or --no-speak it is as in Customize.</source>
        <translation>La nouvelle alarme n&apos;est pas lue. Sans --speak ni --no-speak, comme dans Personnaliser.</translation>
    </message>
    <message>
        <source>--speak and --no-speak exclude each other.</source>
        <translation>--speak et --no-speak s&apos;excluent mutuellement.</translation>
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
Exemples :
  belvarin --add Thé --message &quot;La bouilloire&quot; --in 10m --sound
  belvarin --add Réunion --message &quot;Salle 4&quot; --at 09:30 --daily
  belvarin --add Dentiste --message &quot;Apporter la carte&quot; --at &quot;2027-03-01 14:15&quot;
  belvarin --list --json
  belvarin --delete 2
  belvarin --delete bkdwxrtm
  belvarin --add Lever --message &quot;Debout&quot; --at 07:00 --repeat weekdays
  belvarin --add Loyer --message &quot;Le payer&quot; --at &quot;2027-01-31 09:00&quot; --repeat &quot;FREQ=MONTHLY;BYMONTHDAY=-1&quot;
  belvarin --skip 1
  belvarin --export-ics alarms.ics
  belvarin --import-ics calendar.ics
  belvarin --sync

Quand Belvarin tourne, ces commandes lui sont transmises et sa liste montre aussitôt le
changement ; sinon, elles modifient elles-mêmes le fichier des alarmes. Code de sortie : 0 fait,
2 mauvais usage ou refus, 1 non enregistré (rien n&apos;a changé) ou pas de réponse.
</translation>
    </message>
    <message>
        <source>Sync the alarms with the calendar set up in Customize now, and print what went up and came down. Exit status 3: the sync failed; 2: no calendar is set up.</source>
        <translation>Synchroniser maintenant les alarmes avec l&apos;agenda configuré dans Personnaliser, et afficher ce qui a été envoyé et reçu. Code de sortie 3 : la synchronisation a échoué ; 2 : aucun agenda n&apos;est configuré.</translation>
    </message>
    <message>
        <source>--sync goes alone.</source>
        <translation>--sync s&apos;emploie seul.</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Start &quot;Belvarin&quot; at log-in</source>
        <translation>Lancer « Belvarin » à la connexion</translation>
    </message>
    <message>
        <source>Hide main window when Close button is pressed</source>
        <translation>Masquer la fenêtre principale à la fermeture</translation>
    </message>
    <message>
        <source>Alarm window settings</source>
        <translation>Fenêtre d&apos;alarme</translation>
    </message>
    <message>
        <source>Choose font style: </source>
        <translation>Police : </translation>
    </message>
    <message>
        <source>Choose font color: </source>
        <translation>Couleur du texte : </translation>
    </message>
    <message>
        <source>Choose window color: </source>
        <translation>Couleur du fond : </translation>
    </message>
    <message>
        <source>Window alpha blending* </source>
        <translation>Transparence* </translation>
    </message>
    <message>
        <source>Remember alarm window position</source>
        <translation>Mémoriser la position</translation>
    </message>
    <message>
        <source>Open sample alarm window</source>
        <translation>Ouvrir un exemple</translation>
    </message>
    <message>
        <source>* Needs a desktop compositor!</source>
        <translation>* Nécessite un compositeur !</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Also show a desktop notification</source>
        <translation>Afficher aussi une notification</translation>
    </message>
    <message>
        <source>Remind me before an alarm:</source>
        <translation>Me prévenir avant une alarme :</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>Not while an alarm is on screen.</source>
        <translation>Pas pendant qu&apos;une alarme est à l&apos;écran.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Wake the computer for alarms</source>
        <translation>Réveiller l’ordinateur pour les alarmes</translation>
    </message>
    <message>
        <source>Skip alarms later than (minutes):</source>
        <translation>Sauter les alarmes en retard de plus de (minutes) :</translation>
    </message>
    <message>
        <source>Late limit in minutes</source>
        <translation>Limite de retard en minutes</translation>
    </message>
    <message>
        <source>Alarm window font</source>
        <translation>Police de la fenêtre d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm window font color</source>
        <translation>Couleur du texte de la fenêtre d&apos;alarme</translation>
    </message>
    <message>
        <source>The color of the alarm window&apos;s title and message</source>
        <translation>La couleur du titre et du message de la fenêtre d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm window color</source>
        <translation>Couleur de la fenêtre d&apos;alarme</translation>
    </message>
    <message>
        <source>The color behind the alarm window&apos;s title and message</source>
        <translation>La couleur derrière le titre et le message de la fenêtre d&apos;alarme</translation>
    </message>
    <message>
        <source>Window alpha blending</source>
        <translation>Transparence de la fenêtre</translation>
    </message>
    <message>
        <source>How opaque the alarm window is, from 1, almost clear, to 255, opaque; 0 is no translucency at all. Needs a desktop compositor</source>
        <translation>Opacité de la fenêtre d&apos;alarme, de 1, presque transparente, à 255, opaque ; 0 signifie aucune transparence. Nécessite un compositeur de bureau</translation>
    </message>
    <message>
        <source>Shows an alarm window with these settings</source>
        <translation>Affiche une fenêtre d&apos;alarme avec ces réglages</translation>
    </message>
    <message>
        <source>Remind me before an alarm</source>
        <translation>Me prévenir avant une alarme</translation>
    </message>
    <message>
        <source>Customize pages</source>
        <translation>Pages de Personnaliser</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>The same alarms on every computer, through a CalDAV calendar (Nextcloud, Radicale, a mail provider&apos;s calendars). The password is kept in the desktop&apos;s keyring.</source>
        <translation>Les mêmes alarmes sur chaque ordinateur, grâce à un calendrier CalDAV (Nextcloud, Radicale, les calendriers d’un fournisseur de messagerie). Le mot de passe est gardé dans le trousseau du bureau.</translation>
    </message>
    <message>
        <source>Calendar collection URL:</source>
        <translation>URL de la collection de calendrier :</translation>
    </message>
    <message>
        <source>Calendar collection URL</source>
        <translation>URL de la collection de calendrier</translation>
    </message>
    <message>
        <source>The address of the calendar on the CalDAV server; no address, no sync.</source>
        <translation>L’adresse du calendrier sur le serveur CalDAV ; sans adresse, pas de synchronisation.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d’utilisateur :</translation>
    </message>
    <message>
        <source>User name for the calendar</source>
        <translation>Nom d’utilisateur du calendrier</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Password for the calendar</source>
        <translation>Mot de passe du calendrier</translation>
    </message>
    <message>
        <source>Sync:</source>
        <translation>Synchroniser :</translation>
    </message>
    <message>
        <source>How often to sync</source>
        <translation>Fréquence de synchronisation</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>Dernière synchronisation :</translation>
    </message>
    <message>
        <source>Outcome:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Password stored</source>
        <translation>Mot de passe enregistré</translation>
    </message>
    <message>
        <source>No password stored</source>
        <translation>Aucun mot de passe enregistré</translation>
    </message>
    <message>
        <source>Flash the alarm window</source>
        <translation>Faire clignoter la fenêtre d&apos;alarme</translation>
    </message>
    <message>
        <source>The window alternates its colour while an alarm rings, also when its sound plays</source>
        <translation>La fenêtre change de couleur pendant qu&apos;une alarme sonne, même quand son son est joué</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Stop alarm</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Skip this time</source>
        <translation>Sauter cette fois</translation>
    </message>
    <message>
        <source>Cancel alarm</source>
        <translation>Annuler l&apos;alarme</translation>
    </message>
    <message>
        <source>Belvarin
</source>
        <translation>Belvarin
</translation>
    </message>
    <message>
        <source>Next: </source>
        <translation>Prochaine : </translation>
    </message>
    <message>
        <source>No alarms</source>
        <translation>Aucune alarme</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A heads-up notification&apos;s summary: the alarm&apos;s title, and the time it comes at.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Saving the alarms before the computer sleeps</source>
        <translation>Enregistrement des alarmes avant la mise en veille de l’ordinateur</translation>
    </message>
    <message>
        <source>The computer will wake up for alarms</source>
        <translation>L’ordinateur sortira de veille pour les alarmes</translation>
    </message>
    <message>
        <source>The computer will not wake up for alarms: no power manager offers it</source>
        <translation>L’ordinateur ne sortira pas de veille pour les alarmes : aucun gestionnaire d’énergie ne le propose</translation>
    </message>
    <message>
        <source>The computer will not wake up for alarms: turned off in Customize</source>
        <translation>L’ordinateur ne sortira pas de veille pour les alarmes : désactivé dans Personnaliser</translation>
    </message>
</context>
<context>
    <name>ErrorWords</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>« %1 » n&apos;est pas une date valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>« %1 » n&apos;est pas une heure valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>« %1 » n&apos;est ni une date ni une heure valide</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the preferences file.</extracomment>
        <translation>Type de données non valide pour « %1 »</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the preferences file, or &quot;Belvarin&quot; for the start-up entry.</extracomment>
        <translation>Impossible d&apos;enregistrer les données de « %1 »</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>A file, and why it could not be written</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Changes made now will not be saved.</source>
        <translation>Les modifications faites maintenant ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>the repeat &apos;%1&apos; is not supported: %2</source>
        <extracomment>Follows &quot;Alarm &quot;&lt;title&gt;&quot;: &quot;. %1 is the repeat as the alarm file holds it, %2 what of it does not read.</extracomment>
        <translation>la répétition « %1 » n&apos;est pas prise en charge : %2</translation>
    </message>
    <message>
        <source>The alarm database is damaged! 
Restart the application!
</source>
        <translation>La base des alarmes est endommagée !
Redémarrez l&apos;application !
</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made, so it was left as it was: %1</source>
        <translation>Aucune copie du fichier endommagé n&apos;a pu être faite ; il a donc été laissé tel quel : %1</translation>
    </message>
    <message>
        <source>The damaged file was kept as %1</source>
        <translation>Le fichier endommagé a été conservé sous le nom %1</translation>
    </message>
    <message>
        <source>The alarm file was changed by another program, and what it holds now is not a list of alarms. It was kept as %1, and Belvarin saved its own alarms.</source>
        <translation>Le fichier des alarmes a été modifié par un autre programme, et ce qu&apos;il contient n&apos;est plus une liste d&apos;alarmes. Il a été conservé sous le nom %1, et Belvarin a enregistré ses propres alarmes.</translation>
    </message>
    <message>
        <source>The alarm file was changed by another program, and some of Belvarin&apos;s own changes could not be joined with it: those alarms stay as the other program left them. Belvarin&apos;s own version was kept as %1</source>
        <translation>Le fichier des alarmes a été modifié par un autre programme, et certaines modifications de Belvarin n&apos;ont pas pu y être intégrées : ces alarmes restent telles que l&apos;autre programme les a laissées. La version de Belvarin a été conservée sous le nom %1</translation>
    </message>
    <message>
        <source>Alarm &quot;%1&quot;: %2</source>
        <extracomment>%1 is an alarm&apos;s title, %2 what is wrong with it.</extracomment>
        <translation>Alarme « %1 » : %2</translation>
    </message>
    <message>
        <source>Something that is not a file has been put in the place of the alarm file %1, so the alarms cannot be saved there. Belvarin keeps trying; until then, and at exit, it keeps its alarms in %2</source>
        <translation>Quelque chose qui n’est pas un fichier a été mis à la place du fichier d’alarmes %1 : les alarmes ne peuvent pas y être enregistrées. Belvarin continue d’essayer ; d’ici là, et à la fermeture, il garde ses alarmes dans %2</translation>
    </message>
</context>
<context>
    <name>ICalendar</name>
    <message>
        <source>it is cancelled</source>
        <translation>il est annulé</translation>
    </message>
    <message>
        <source>the list holds it already</source>
        <translation>la liste le contient déjà</translation>
    </message>
    <message>
        <source>it lies entirely in the past</source>
        <translation>il est entièrement dans le passé</translation>
    </message>
    <message>
        <source>it changes one occurrence of a repeating event (RECURRENCE-ID)</source>
        <translation>il modifie une occurrence d&apos;un événement répété (RECURRENCE-ID)</translation>
    </message>
    <message>
        <source>it has no start (DTSTART)</source>
        <translation>il n&apos;a pas de début (DTSTART)</translation>
    </message>
    <message>
        <source>its start (DTSTART) does not read</source>
        <translation>son début (DTSTART) est illisible</translation>
    </message>
    <message>
        <source>its time zone &quot;%1&quot; is not known</source>
        <extracomment>%1 is the name of a time zone, such as Europe/Berlin.</extracomment>
        <translation>son fuseau horaire « %1 » est inconnu</translation>
    </message>
    <message>
        <source>its repeat is not supported (%1)</source>
        <extracomment>%1 names what is not supported: a property of the event (RDATE, EXDATE) or a part of its rule.</extracomment>
        <translation>sa répétition n&apos;est pas prise en charge (%1)</translation>
    </message>
    <message>
        <source>its repeat is not supported (more than one RRULE)</source>
        <translation>sa répétition n&apos;est pas prise en charge (plus d&apos;une RRULE)</translation>
    </message>
    <message>
        <source>its repeat is not supported (the RRULE does not read)</source>
        <translation>sa répétition n&apos;est pas prise en charge (la RRULE est illisible)</translation>
    </message>
    <message>
        <source>Added %1, skipped %2, refused %3.</source>
        <extracomment>The report of --import-ics: how many events became alarms, were skipped, were refused.</extracomment>
        <translation>Ajoutés : %1, ignorés : %2, refusés : %3.</translation>
    </message>
    <message>
        <source>Event %1</source>
        <extracomment>An event without a title, named by its place in the file.</extracomment>
        <translation>Événement %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>An event named by its title (its SUMMARY).</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>Refused %1: %2.</source>
        <translation>%1 refusé : %2.</translation>
    </message>
    <message>
        <source>Skipped %1: %2.</source>
        <translation>%1 ignoré : %2.</translation>
    </message>
    <message>
        <source>The system&apos;s time zone is not known, so the times are written as floating local time.</source>
        <translation>Le fuseau horaire du système est inconnu : les heures sont donc écrites en heure locale flottante.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is not known, so the times are written as floating local time.</source>
        <extracomment>%1 is the name of a time zone, such as Europe/Berlin. Floating local time is iCalendar&apos;s time without a zone.</extracomment>
        <translation>Le fuseau horaire « %1 » est inconnu : les heures sont donc écrites en heure locale flottante.</translation>
    </message>
    <message>
        <source>Alarm %1 (&quot;%2&quot;) is left out: its date or time does not read.</source>
        <extracomment>%1 is the alarm&apos;s row number in --list, %2 its title.</extracomment>
        <translation>L&apos;alarme %1 (« %2 ») est omise : sa date ou son heure est illisible.</translation>
    </message>
    <message>
        <source>Alarm %1 (&quot;%2&quot;) is left out: its repeat &quot;%3&quot; is not understood.</source>
        <extracomment>%1 is the alarm&apos;s row number in --list, %2 its title, %3 its periodicity as the alarm file holds it.</extracomment>
        <translation>L&apos;alarme %1 (« %2 ») est omise : sa périodicité « %3 » n&apos;est pas comprise.</translation>
    </message>
    <message>
        <source>its reminder (TRIGGER:%1) is not understood</source>
        <extracomment>%1 is the reminder&apos;s TRIGGER as the file writes it, such as -P5M.</extracomment>
        <translation>son rappel (TRIGGER:%1) n&apos;est pas compris</translation>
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
        <translation>Heure : </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Minimize in tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Add alarm</source>
        <translation>Ajouter une alarme</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>Sauter la prochaine fois</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Select a belvarin to delete!</source>
        <translation>Choisissez une alarme à supprimer !</translation>
    </message>
    <message>
        <source>Select a belvarin!</source>
        <translation>Choisissez une alarme !</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>This alarm does not repeat, so it has no next time to skip.</source>
        <translation>Cette alarme ne se répète pas : il n&apos;y a pas de prochaine fois à sauter.</translation>
    </message>
    <message>
        <source>This alarm&apos;s date or time does not read.</source>
        <translation>La date ou l&apos;heure de cette alarme est illisible.</translation>
    </message>
    <message>
        <source>Opens the editor for a new alarm</source>
        <translation>Ouvre l&apos;éditeur pour une nouvelle alarme</translation>
    </message>
    <message>
        <source>Opens the selected alarm in the editor</source>
        <translation>Ouvre l&apos;alarme choisie dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Deletes the selected alarm at once</source>
        <translation>Supprime aussitôt l&apos;alarme choisie</translation>
    </message>
    <message>
        <source>Tab goes on to Add alarm, Modify, Delete and the list of alarms</source>
        <translation>Tab mène à Ajouter une alarme, Modifier, Supprimer et à la liste des alarmes</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>One row per alarm: its title, date and time, and how it repeats. Enter modifies the selected alarm, Delete deletes it, the menu key opens its menu</source>
        <translation>Une ligne par alarme : son titre, sa date et son heure, et sa répétition. Entrée modifie l&apos;alarme choisie, Suppr la supprime, la touche menu ouvre son menu</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>%1  %2  (moved to %3)</source>
        <extracomment>A line of the missed-alarms notice: when the alarm was due (date and time), its title, and the day it was moved to.</extracomment>
        <translation>%1  %2  (déplacée au %3)</translation>
    </message>
    <message>
        <source>%1  %2  (removed)</source>
        <extracomment>A line of the missed-alarms notice: when the alarm was due (date and time), and its title.</extracomment>
        <translation>%1  %2  (supprimée)</translation>
    </message>
    <message>
        <source>This alarm came due while Belvarin was not running:</source>
        <translation>Cette alarme était due pendant que Belvarin ne tournait pas :</translation>
    </message>
    <message numerus="yes">
        <source>These alarms came due while Belvarin was not running:</source>
        <comment>Two or more alarms</comment>
        <translation>
            <numerusform>Cette alarme était due pendant que Belvarin ne tournait pas :</numerusform>
            <numerusform>Ces alarmes étaient dues pendant que Belvarin ne tournait pas :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <extracomment>The count of missed alarms the notice does not list; its details list them all.</extracomment>
        <translation>
            <numerusform>... et %n autre</numerusform>
            <numerusform>... et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>This alarm came due while the computer was asleep or its clock jumped:</source>
        <translation>Cette alarme était due pendant que l&apos;ordinateur dormait ou que son horloge a sauté :</translation>
    </message>
    <message numerus="yes">
        <source>These alarms came due while the computer was asleep or its clock jumped:</source>
        <comment>Two or more alarms</comment>
        <translation>
            <numerusform>Cette alarme était due pendant que l&apos;ordinateur dormait ou que son horloge a sauté :</numerusform>
            <numerusform>Ces alarmes étaient dues pendant que l&apos;ordinateur dormait ou que son horloge a sauté :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatLabel</name>
    <message>
        <source>Daily</source>
        <extracomment>A repeat&apos;s label in the list&apos;s Periodicity column and the editor: keep it short.</extracomment>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Delete after execute</source>
        <translation>Supprimer ensuite</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>En semaine</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Week-ends</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Chaque année</translation>
    </message>
    <message>
        <source>Unknown repeat</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>%1 (off)</source>
        <extracomment>Appended to a paused alarm&apos;s repeat label, as in &quot;Daily (off)&quot;.</extracomment>
        <translation>%1 (désactivée)</translation>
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
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Weekday abbreviation in a repeat label (Thursday).</extracomment>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Weekday abbreviation in a repeat label (Friday).</extracomment>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Weekday abbreviation in a repeat label (Saturday).</extracomment>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>Weekday abbreviation in a repeat label (Sunday).</extracomment>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Monday</source>
        <extracomment>A weekday in a repeat label, after an ordinal: &quot;first %1&quot; as in &quot;Monthly on the first Monday&quot;.</extracomment>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>A weekday in a repeat label, after an ordinal.</extracomment>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>Month abbreviation in a repeat label, as in &quot;Yearly on 5 Jan&quot; or &quot;Monthly in Jan, Jul&quot; (January).</extracomment>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <extracomment>Month abbreviation in a repeat label (February).</extracomment>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <extracomment>Month abbreviation in a repeat label (March).</extracomment>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <extracomment>Month abbreviation in a repeat label (April).</extracomment>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>Month abbreviation in a repeat label (May).</extracomment>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <extracomment>Month abbreviation in a repeat label (June).</extracomment>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <extracomment>Month abbreviation in a repeat label (July).</extracomment>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <extracomment>Month abbreviation in a repeat label (August).</extracomment>
        <translation>août</translation>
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
        <translation>déc.</translation>
    </message>
    <message>
        <source>first %1</source>
        <extracomment>One item of &quot;%1 on the %2&quot; (&quot;Monthly on the first Monday, last Friday&quot;); %1 is a weekday. An article the language needs before each item goes here.</extracomment>
        <translation>le premier %1</translation>
    </message>
    <message>
        <source>second %1</source>
        <extracomment>As &quot;first %1&quot;: the second such weekday of the month.</extracomment>
        <translation>le deuxième %1</translation>
    </message>
    <message>
        <source>third %1</source>
        <extracomment>As &quot;first %1&quot;: the third such weekday of the month.</extracomment>
        <translation>le troisième %1</translation>
    </message>
    <message>
        <source>fourth %1</source>
        <extracomment>As &quot;first %1&quot;: the fourth such weekday of the month.</extracomment>
        <translation>le quatrième %1</translation>
    </message>
    <message>
        <source>fifth %1</source>
        <extracomment>As &quot;first %1&quot;: the fifth such weekday of the month.</extracomment>
        <translation>le cinquième %1</translation>
    </message>
    <message>
        <source>last %1</source>
        <extracomment>As &quot;first %1&quot;: the last such weekday of the month.</extracomment>
        <translation>le dernier %1</translation>
    </message>
    <message>
        <source>second last %1</source>
        <extracomment>As &quot;first %1&quot;: the one before the last such weekday of the month.</extracomment>
        <translation>l&apos;avant-dernier %1</translation>
    </message>
    <message>
        <source>third last %1</source>
        <extracomment>As &quot;first %1&quot;: the third such weekday counted from the end of the month.</extracomment>
        <translation>le troisième %1 en partant de la fin</translation>
    </message>
    <message>
        <source>fourth last %1</source>
        <extracomment>As &quot;first %1&quot;: the fourth such weekday counted from the end of the month.</extracomment>
        <translation>le quatrième %1 en partant de la fin</translation>
    </message>
    <message>
        <source>fifth last %1</source>
        <extracomment>As &quot;first %1&quot;: the fifth such weekday counted from the end of the month.</extracomment>
        <translation>le cinquième %1 en partant de la fin</translation>
    </message>
    <message>
        <source>the last day</source>
        <extracomment>One item of &quot;%1 on day %2&quot; and &quot;%1 on days %2&quot;, beside day numbers: &quot;Monthly on days 1, the last day&quot;.</extracomment>
        <translation>dernier jour</translation>
    </message>
    <message>
        <source>last day of %1</source>
        <extracomment>One item of the dates of &quot;%1 on %2&quot;: the last day of a month, %1 its abbreviation (&quot;Feb&quot;).</extracomment>
        <translation>dernier jour de %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>date</comment>
        <extracomment>One item of the dates of &quot;%1 on %2&quot;: %1 the day&apos;s number, %2 the month&apos;s abbreviation (&quot;5 Jan&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <extracomment>A repeat label: an interval of more than one day.</extracomment>
        <translation>
            <numerusform>Chaque jour</numerusform>
            <numerusform>Tous les %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <extracomment>A repeat label: an interval of more than one week; may be followed by &quot;on Mon, Fri&quot;.</extracomment>
        <translation>
            <numerusform>Chaque semaine</numerusform>
            <numerusform>Toutes les %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <extracomment>A repeat label: an interval of more than one month; may be followed by &quot;on the last day&quot;.</extracomment>
        <translation>
            <numerusform>Chaque mois</numerusform>
            <numerusform>Tous les %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <extracomment>A repeat label: an interval of more than one year; may be followed by &quot;on 5 Jan&quot;.</extracomment>
        <translation>
            <numerusform>Chaque année</numerusform>
            <numerusform>Tous les %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on the last day</source>
        <extracomment>A repeat label: %1 is &quot;Monthly&quot; or &quot;Every 2 months&quot;.</extracomment>
        <translation>%1 le dernier jour</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <extracomment>A repeat label: %1 is &quot;Monthly&quot; or &quot;Every 2 months&quot;, %2 a day&apos;s number (&quot;Monthly on day 5&quot;).</extracomment>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>%1 on days %2</source>
        <extracomment>A repeat label: %1 is &quot;Monthly&quot; or &quot;Every 2 months&quot;, %2 a list of days (&quot;Monthly on days 1, 15&quot;).</extracomment>
        <translation>%1 les %2</translation>
    </message>
    <message>
        <source>%1 on the %2</source>
        <extracomment>A repeat label: %1 is &quot;Monthly&quot; or &quot;Every 2 months&quot;, %2 a list such as &quot;first Monday, last Friday&quot;, whose items may carry the article.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 on weekdays</source>
        <extracomment>A repeat label: %1 is &quot;Every 2 weeks&quot; or &quot;Monthly&quot;: on Monday to Friday.</extracomment>
        <translation>%1 du lundi au vendredi</translation>
    </message>
    <message>
        <source>%1 on weekends</source>
        <extracomment>A repeat label: %1 is &quot;Every 2 weeks&quot; or &quot;Monthly&quot;: on Saturday and Sunday.</extracomment>
        <translation>%1 le week-end</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>weekdays</comment>
        <extracomment>A repeat label: %1 is &quot;Every 2 weeks&quot; or &quot;Monthly&quot;, %2 a list of weekday abbreviations (&quot;Mon, Fri&quot;).</extracomment>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>dates</comment>
        <extracomment>A repeat label: %1 is &quot;Yearly&quot; or &quot;Every 2 years&quot;, %2 a list of dates (&quot;5 Jan, last day of Feb&quot;).</extracomment>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>A repeat label: %1 is the label so far (&quot;Daily&quot;, &quot;Monthly on Mon&quot;), %2 a list of month abbreviations.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <extracomment>A repeat label: %1 is the label so far, %2 the last day in the user&apos;s date format (&quot;Daily until 31.12.2027&quot;).</extracomment>
        <translation>%1 jusqu&apos;au %2</translation>
    </message>
</context>
<context>
    <name>RepeatRuleDialog</name>
    <message>
        <source>Mon</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Monday).</extracomment>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Tuesday).</extracomment>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Wednesday).</extracomment>
        <translation>mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Thursday).</extracomment>
        <translation>jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Friday).</extracomment>
        <translation>ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Saturday).</extracomment>
        <translation>sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>Weekday abbreviation on a narrow toggle button (Sunday).</extracomment>
        <translation>dim</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Monthly repeat, &quot;On the [first] [Monday]&quot;.</extracomment>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>last</source>
        <translation>dernier</translation>
    </message>
    <message>
        <source>Custom repeat</source>
        <translation>Répétition personnalisée</translation>
    </message>
    <message>
        <source>Repeat every</source>
        <translation>Répéter tous les</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>En semaine</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Week-ends</translation>
    </message>
    <message>
        <source>Each month</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>Le jour</translation>
    </message>
    <message>
        <source>On the last day of the month</source>
        <translation>Le dernier jour du mois</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Months without this day are skipped.</source>
        <translation>Les mois sans ce jour sont sautés.</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source> times</source>
        <translation> fois</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Prochaines :</translation>
    </message>
    <message>
        <source> none</source>
        <translation> aucune</translation>
    </message>
    <message>
        <source>Repeat unit</source>
        <translation>Unité de répétition</translation>
    </message>
    <message>
        <source>Whether the repeat counts days, weeks, months or years</source>
        <translation>Si la répétition compte des jours, des semaines, des mois ou des années</translation>
    </message>
    <message>
        <source>Pressed: the alarm rings on this day of the week</source>
        <translation>Enfoncé : l&apos;alarme sonne ce jour de la semaine</translation>
    </message>
    <message>
        <source>Chooses Monday to Friday</source>
        <translation>Choisit du lundi au vendredi</translation>
    </message>
    <message>
        <source>Chooses Saturday and Sunday</source>
        <translation>Choisit samedi et dimanche</translation>
    </message>
    <message>
        <source>On a day of the month</source>
        <translation>Un jour du mois</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Jour du mois</translation>
    </message>
    <message>
        <source>On a weekday of the month</source>
        <translation>Un jour de semaine du mois</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>Quel jour de semaine du mois</translation>
    </message>
    <message>
        <source>The first, second, third, fourth, fifth or last one</source>
        <translation>Le premier, deuxième, troisième, quatrième, cinquième ou dernier</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>Never ends</source>
        <translation>Ne finit jamais</translation>
    </message>
    <message>
        <source>Ends on a date</source>
        <translation>Finit à une date</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Ends after a number of times</source>
        <translation>Finit après un nombre de fois</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Nombre de fois</translation>
    </message>
    <message>
        <source>The day of the week it falls on</source>
        <translation>Le jour de la semaine où elle tombe</translation>
    </message>
</context>
<context>
    <name>RuleProblem</name>
    <message>
        <source>an empty rule</source>
        <translation>une règle vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (not NAME=VALUE)</source>
        <extracomment>%1 is a part of the rule as written; NAME=VALUE is its form and stays.</extracomment>
        <translation>« %1 » (pas NAME=VALUE)</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <extracomment>%1 is the name of a part of the rule, such as FREQ.</extracomment>
        <translation>%1 donné deux fois</translation>
    </message>
    <message>
        <source>a rule without FREQ</source>
        <translation>une règle sans FREQ</translation>
    </message>
    <message>
        <source>COUNT together with UNTIL</source>
        <translation>COUNT avec UNTIL</translation>
    </message>
    <message>
        <source>BYDAY with a number outside FREQ=MONTHLY</source>
        <translation>BYDAY avec un nombre hors de FREQ=MONTHLY</translation>
    </message>
    <message>
        <source>BYDAY mixing numbered and plain weekdays</source>
        <translation>BYDAY mêle des jours numérotés et des jours simples</translation>
    </message>
    <message>
        <source>BYMONTHDAY with FREQ=WEEKLY</source>
        <translation>BYMONTHDAY avec FREQ=WEEKLY</translation>
    </message>
    <message>
        <source>BYMONTHDAY=-1 with FREQ=DAILY</source>
        <translation>BYMONTHDAY=-1 avec FREQ=DAILY</translation>
    </message>
    <message>
        <source>BYMONTHDAY together with BYDAY</source>
        <translation>BYMONTHDAY avec BYDAY</translation>
    </message>
    <message>
        <source>BYMONTHDAY outside every month of BYMONTH</source>
        <translation>BYMONTHDAY hors de tous les mois de BYMONTH</translation>
    </message>
    <message>
        <source>a rule the calendar library does not read</source>
        <translation>une règle que la bibliothèque de calendrier ne sait pas lire</translation>
    </message>
    <message>
        <source>COUNT=%1 (no occurrence)</source>
        <extracomment>%1 is the rule&apos;s count of occurrences.</extracomment>
        <translation>COUNT=%1 (aucune occurrence)</translation>
    </message>
    <message>
        <source>COUNT in the alarm file</source>
        <translation>COUNT dans le fichier des alarmes</translation>
    </message>
</context>
<context>
    <name>SoundGroup</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Built-in chime</source>
        <translation>Carillon intégré</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Choisir un fichier...</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Son :</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>Stop ringing after</source>
        <translation>Arrêt après</translation>
    </message>
    <message>
        <source>Pause media players while an alarm rings</source>
        <translation>Pause des lecteurs pendant une alarme</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Plays the sound for 5 seconds, as an alarm would</source>
        <translation>Joue le son pendant 5 secondes, comme une alarme</translation>
    </message>
    <message>
        <source>Choose a sound</source>
        <translation>Choisir un son</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.ogg *.oga *.opus *.flac *.mp3 *.m4a);;All files (*)</source>
        <translation>Sons (*.wav *.ogg *.oga *.opus *.flac *.mp3 *.m4a);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Son de l&apos;alarme</translation>
    </message>
    <message>
        <source>From 0 to 100 %</source>
        <translation>De 0 à 100 %</translation>
    </message>
    <message>
        <source>Test the sound</source>
        <translation>Tester le son</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Lire le message</translation>
    </message>
    <message>
        <source>Says the alarm&apos;s title and message aloud while it rings, unless the alarm chooses otherwise</source>
        <translation>Lit à voix haute le titre et le message de l&apos;alarme pendant qu&apos;elle sonne, sauf si l&apos;alarme en décide autrement</translation>
    </message>
</context>
<context>
    <name>SoundWords</name>
    <message>
        <source>the sound server is not there (%1)</source>
        <extracomment>The reason in &quot;No sound could be played: %1&quot;; %1 says why the sound server cannot be reached.</extracomment>
        <translation>le serveur de son est absent (%1)</translation>
    </message>
    <message>
        <source>the file could not be played</source>
        <extracomment>The reason in &quot;Could not play %1: %2. Playing the built-in sound.&quot;</extracomment>
        <translation>le fichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>not a sound it can decode</source>
        <extracomment>The reason in &quot;Could not play %1: %2. ...&quot;; &quot;it&quot; is the system&apos;s sound player.</extracomment>
        <translation>ce n&apos;est pas un son que le système sait décoder</translation>
    </message>
    <message>
        <source>the built-in sound could not be played</source>
        <extracomment>The reason in &quot;No sound could be played: %1&quot;; the built-in sound is the default chime.</extracomment>
        <translation>le son intégré n&apos;a pas pu être joué</translation>
    </message>
    <message>
        <source>the built-in sound is missing</source>
        <extracomment>The reason in &quot;No sound could be played: %1&quot;; the built-in sound is the default chime.</extracomment>
        <translation>le son intégré est introuvable</translation>
    </message>
    <message>
        <source>the sound server library could not start</source>
        <translation>la bibliothèque du serveur de son n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>le serveur de son ne répond pas</translation>
    </message>
</context>
<context>
    <name>SyncWords</name>
    <message>
        <source>This calendar URL is not used: plain http is only allowed to this computer; use https.</source>
        <translation>Cette URL de calendrier n’est pas utilisée : le http simple n’est permis que vers cet ordinateur ; utilisez https.</translation>
    </message>
    <message>
        <source>The server could not be reached; changes wait here until it answers.</source>
        <translation>Le serveur est injoignable ; les modifications attendent ici qu’il réponde.</translation>
    </message>
    <message>
        <source>The server did not answer in time; changes wait here until it answers.</source>
        <translation>Le serveur n’a pas répondu à temps ; les modifications attendent ici qu’il réponde.</translation>
    </message>
    <message>
        <source>This computer does not trust the server&apos;s certificate; nothing was sent.</source>
        <translation>Cet ordinateur ne fait pas confiance au certificat du serveur ; rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The server refused the user name or password; enter them again.</source>
        <translation>Le serveur a refusé le nom d’utilisateur ou le mot de passe ; saisissez-les de nouveau.</translation>
    </message>
    <message>
        <source>There is no calendar at this URL; check the calendar collection&apos;s URL.</source>
        <translation>Il n’y a pas de calendrier à cette URL ; vérifiez l’URL de la collection de calendrier.</translation>
    </message>
    <message>
        <source>The server answered with an error; the sync is tried again later.</source>
        <translation>Le serveur a répondu par une erreur ; la synchronisation sera retentée plus tard.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read; the sync is tried again later.</source>
        <translation>La réponse du serveur est illisible ; la synchronisation sera retentée plus tard.</translation>
    </message>
    <message>
        <source>The sync&apos;s record beside the alarm file could not be saved; check that folder&apos;s free space and permissions.</source>
        <translation>Le registre de synchronisation à côté du fichier des alarmes n’a pas pu être enregistré ; vérifiez l’espace libre et les droits de ce dossier.</translation>
    </message>
    <message>
        <source>%1 Details: %2</source>
        <extracomment>%1 says what stopped the sync and what to do, %2 the server&apos;s answer or what could not be read.</extracomment>
        <translation>%1 Détails : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <extracomment>Alarms added or changed on the calendar server.</extracomment>
        <translation>
            <numerusform>%n envoyée</numerusform>
            <numerusform>%n envoyées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <extracomment>Alarms deleted on the calendar server.</extracomment>
        <translation>
            <numerusform>%n supprimée sur le serveur</numerusform>
            <numerusform>%n supprimées sur le serveur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <extracomment>Alarms added or changed here from the calendar server.</extracomment>
        <translation>
            <numerusform>%n reçue</numerusform>
            <numerusform>%n reçues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted here</source>
        <extracomment>Alarms deleted on this computer because the server&apos;s were.</extracomment>
        <translation>
            <numerusform>%n supprimée ici</numerusform>
            <numerusform>%n supprimées ici</numerusform>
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
        <translation>1 conflit</translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <extracomment>Alarms changed on both computers since the last sync.</extracomment>
        <translation>
            <numerusform>%n conflit</numerusform>
            <numerusform>%n conflits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting to go up</source>
        <extracomment>Local changes that could not go up and are tried again at the next sync.</extracomment>
        <translation>
            <numerusform>%n en attente d’envoi</numerusform>
            <numerusform>%n en attente d’envoi</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the groups of &quot;2 sent, 1 deleted on the server; 3 received, 0 deleted here; 1 conflict&quot;.</extracomment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>1 alarm changed on both computers; the version from this computer is kept as a copy marked %1.</source>
        <extracomment>%1 is the mark the copy&apos;s title carries, as it is on every computer.</extracomment>
        <translation>1 alarme a été modifiée sur les deux ordinateurs ; la version de cet ordinateur est gardée comme copie marquée %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms changed on both computers; the versions from this computer are kept as copies marked %1.</source>
        <translation>
            <numerusform>%n alarme a été modifiée sur les deux ordinateurs ; la version de cet ordinateur est gardée comme copie marquée %1.</numerusform>
            <numerusform>%n alarmes ont été modifiées sur les deux ordinateurs ; les versions de cet ordinateur sont gardées comme copies marquées %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped on another computer</source>
        <extracomment>On the alarm window of an alarm that was stopped, snoozed or skipped on another computer.</extracomment>
        <translation>Arrêtée sur un autre ordinateur</translation>
    </message>
    <message>
        <source>Every minute</source>
        <extracomment>A choice of how often the alarms are synced with the calendar.</extracomment>
        <translation>Chaque minute</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Chaque minute</numerusform>
            <numerusform>Toutes les %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave the password out of the URL; enter it in its own field.</source>
        <translation>Retirez le mot de passe de l’URL ; saisissez-le dans son propre champ.</translation>
    </message>
    <message>
        <source>Plain http is only allowed to this computer; use https.</source>
        <translation>Le http simple n’est permis que vers cet ordinateur ; utilisez https.</translation>
    </message>
    <message>
        <source>Not a calendar URL: write it as https://server/path/.</source>
        <translation>Ce n’est pas une URL de calendrier : écrivez-la comme https://serveur/chemin/.</translation>
    </message>
</context>
<context>
    <name>Termination</name>
    <message>
        <source>belvarin: the way out was held in the save.
</source>
        <translation>belvarin : la sortie a été retenue pendant l&apos;enregistrement.
</translation>
    </message>
    <message>
        <source>belvarin: the way out was held in the event loop.
</source>
        <translation>belvarin : la sortie a été retenue dans la boucle d&apos;événements.
</translation>
    </message>
    <message>
        <source>belvarin: the way out was held after the event loop.
</source>
        <translation>belvarin : la sortie a été retenue après la boucle d&apos;événements.
</translation>
    </message>
    <message>
        <source>belvarin: the way out took too long; ending now.
</source>
        <translation>belvarin : la sortie a pris trop de temps ; arrêt immédiat.
</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Belvarin is already running, but did not answer.</source>
        <translation>Belvarin tourne déjà, mais n&apos;a pas répondu.</translation>
    </message>
</context>
</TS>
