<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AmountText</name>
    <message>
        <source>Not an amount: type it as 12.50, or leave it empty for none.</source>
        <translation>Kein Betrag: als 12.50 eingeben oder für keinen leer lassen.</translation>
    </message>
</context>
<context>
    <name>ClockStatusLine</name>
    <message>
        <source>Reading eBay time…</source>
        <translation>eBay-Zeit wird gelesen …</translation>
    </message>
    <message>
        <source>eBay time not read: counting with this computer's clock</source>
        <translation>eBay-Zeit nicht gelesen: es wird mit der Uhr dieses Computers gezählt</translation>
    </message>
    <message>
        <source>eBay time not taken: its time page's two times disagree; counting with this computer's clock</source>
        <translation>eBay-Zeit nicht übernommen: die zwei Zeiten ihrer Zeitseite widersprechen sich; es wird mit der Uhr dieses Computers gezählt</translation>
    </message>
    <message>
        <source>eBay time not taken: its server's date read %1, %2, and nothing confirmed it; counting with this computer's clock</source>
        <translation>eBay-Zeit nicht übernommen: das Datum ihres Servers zeigte %1, %2, und nichts hat es bestätigt; es wird mit der Uhr dieses Computers gezählt</translation>
    </message>
    <message>
        <source>eBay time not taken: its time page read %1, %2, and nothing confirmed it; counting with this computer's clock</source>
        <translation>eBay-Zeit nicht übernommen: ihre Zeitseite zeigte %1, %2, und nichts hat es bestätigt; es wird mit der Uhr dieses Computers gezählt</translation>
    </message>
    <message>
        <source>eBay time read %1 from its server, confirmed by its server, %2</source>
        <translation>eBay-Zeit um %1 von ihrem Server gelesen, von ihrem Server bestätigt, %2</translation>
    </message>
    <message>
        <source>eBay time read %1, confirmed by its server, %2</source>
        <translation>eBay-Zeit um %1 gelesen, von ihrem Server bestätigt, %2</translation>
    </message>
    <message>
        <source>eBay time read %1 from its server, %2</source>
        <translation>eBay-Zeit um %1 von ihrem Server gelesen, %2</translation>
    </message>
    <message>
        <source>eBay time read %1, %2</source>
        <translation>eBay-Zeit um %1 gelesen, %2</translation>
    </message>
    <message>
        <source>the same as this computer's clock</source>
        <translation>gleich der Uhr dieses Computers</translation>
    </message>
    <message>
        <source>%1 ahead of this computer's clock</source>
        <translation>%1 vor der Uhr dieses Computers</translation>
    </message>
    <message>
        <source>%1 behind this computer's clock</source>
        <translation>%1 hinter der Uhr dieses Computers</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>eBay's official time could not be read. Times left count from this computer's clock, which may differ from eBay's by some seconds or minutes.</source>
        <translation>Die offizielle eBay-Zeit konnte nicht gelesen werden. Die Restzeiten zählen nach der Uhr dieses Computers, die um einige Sekunden oder Minuten von der eBay-Zeit abweichen kann.</translation>
    </message>
    <message>
        <source>eBay's official time is being read; until then times left count from this computer's clock and no alert is raised.</source>
        <translation>Die offizielle eBay-Zeit wird gelesen. Bis dahin zählen die Restzeiten nach der Uhr dieses Computers, und es werden keine Hinweise ausgelöst.</translation>
    </message>
    <message>
        <source>Times left count from eBay's official time, read at start-up, confirmed by the date eBay's server sent with it and counted on since.</source>
        <translation>Die Restzeiten zählen nach der offiziellen eBay-Zeit, die beim Start gelesen, vom Datum des eBay-Servers bestätigt wurde und seitdem weiterläuft.</translation>
    </message>
    <message>
        <source>Times left count from eBay's official time, read at start-up and counted on since. Nothing confirmed it, but it is within an hour of this computer's clock.</source>
        <translation>Die Restzeiten zählen nach der offiziellen eBay-Zeit, die beim Start gelesen wurde und seitdem weiterläuft. Nichts hat sie bestätigt, doch sie liegt weniger als eine Stunde neben der Uhr dieses Computers.</translation>
    </message>
    <message>
        <source>eBay's official time page gave two times that are not the same instant, so the clock was set from the date eBay's server sent with its answer (to the second), which is within an hour of this computer's clock.</source>
        <translation>Die offizielle Zeitseite von eBay lieferte zwei Zeiten, die nicht denselben Zeitpunkt angeben. Die Uhr wurde daher nach dem Datum gestellt, das der eBay-Server mit seiner Antwort schickte (sekundengenau); es liegt weniger als eine Stunde neben der Uhr dieses Computers.</translation>
    </message>
    <message>
        <source>eBay's official time page gave no time to take, so the clock was set from the date eBay's server sent with its answer (to the second), which is within an hour of this computer's clock.</source>
        <translation>Die offizielle Zeitseite von eBay lieferte keine verwendbare Zeit. Die Uhr wurde daher nach dem Datum gestellt, das der eBay-Server mit seiner Antwort schickte (sekundengenau); es liegt weniger als eine Stunde neben der Uhr dieses Computers.</translation>
    </message>
    <message>
        <source>eBay's official time page gave two times that are not the same instant, and nothing else told eBay's time. Times left count from this computer's clock.</source>
        <translation>Die offizielle Zeitseite von eBay lieferte zwei Zeiten, die nicht denselben Zeitpunkt angeben, und sonst gab nichts die eBay-Zeit an. Die Restzeiten zählen nach der Uhr dieses Computers.</translation>
    </message>
    <message>
        <source>A single eBay time more than an hour from this computer's clock, with no second one to confirm it, is more likely wrong than the computer. Times left count from this computer's clock.</source>
        <translation>Eine einzelne eBay-Zeit, die mehr als eine Stunde neben der Uhr dieses Computers liegt und von keiner zweiten bestätigt wird, ist eher falsch als der Computer. Die Restzeiten zählen nach der Uhr dieses Computers.</translation>
    </message>
</context>
<context>
    <name>DesktopEndingAlerts</name>
    <message>
        <source>Auction Ending Alert</source>
        <translation>Auktion endet bald</translation>
    </message>
    <message>
        <source>Auction Alert</source>
        <translation>Auktionshinweis</translation>
    </message>
    <message>
        <source>eBay auction listed below is about to end!
</source>
        <translation>Die unten genannte eBay-Auktion endet gleich!
</translation>
    </message>
    <message>
        <source>Current bid: %1</source>
        <translation>Aktuelles Gebot: %1</translation>
    </message>
    <message>
        <source>Final price: %1</source>
        <translation>Endpreis: %1</translation>
    </message>
    <message>
        <source>Ends within 1 minute</source>
        <translation>Endet innerhalb von 1 Minute</translation>
    </message>
    <message>
        <source>Ends within %1 minutes</source>
        <translation>Endet innerhalb von %1 Minuten</translation>
    </message>
    <message>
        <source>The bid passed your maximum</source>
        <translation>Das Gebot hat Ihr Maximum überschritten</translation>
    </message>
    <message>
        <source>The reserve was met</source>
        <translation>Der Mindestpreis wurde erreicht</translation>
    </message>
    <message>
        <source>Ended: %1</source>
        <translation>Beendet: %1</translation>
    </message>
</context>
<context>
    <name>RowTexts</name>
    <message>
        <source>Ends %1 (local time)</source>
        <translation>Endet %1 (Ortszeit)</translation>
    </message>
    <message>
        <source>Item Number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Artikelbezeichnung</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Gebot</translation>
    </message>
    <message>
        <source>Number of Bids</source>
        <translation>Anzahl Gebote</translation>
    </message>
    <message>
        <source>Reserve Met</source>
        <translation>Mindestpreis erreicht</translation>
    </message>
    <message>
        <source>Buy It Now</source>
        <translation>Sofort-Kaufen</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>Seller</source>
        <translation>Verkäufer</translation>
    </message>
    <message>
        <source>Seller Reputation</source>
        <translation>Verkäuferbewertung</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>My Max</source>
        <translation>Mein Maximum</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>eBay-Seite</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Sells For</source>
        <translation>Verkauft für</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Indefinite</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Verkauft</translation>
    </message>
    <message>
        <source>Not sold</source>
        <translation>Nicht verkauft</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>Gekauft</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>KOSTENLOS</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No Reserve</source>
        <translation>Kein Mindestpreis</translation>
    </message>
    <message>
        <source>Not read yet</source>
        <translation>Noch nicht gelesen</translation>
    </message>
    <message>
        <source>No longer on eBay</source>
        <translation>Nicht mehr bei eBay</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Wird gelesen …</translation>
    </message>
    <message>
        <source>above your maximum</source>
        <translation>über Ihrem Maximum</translation>
    </message>
    <message>
        <source>eBay could not be reached</source>
        <translation>eBay war nicht erreichbar</translation>
    </message>
    <message>
        <source>eBay no longer shows this item</source>
        <translation>eBay zeigt diesen Artikel nicht mehr</translation>
    </message>
    <message>
        <source>the page could not be read</source>
        <translation>die Seite konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>eBay asked to wait</source>
        <translation>eBay bat zu warten</translation>
    </message>
    <message>
        <source>eBay asked to wait until %1</source>
        <translation>eBay bat, bis %1 zu warten</translation>
    </message>
    <message>
        <source>eBay refused the address</source>
        <translation>eBay wies die Adresse ab</translation>
    </message>
    <message>
        <source>eBay sent the read to an address that is not a web page</source>
        <translation>eBay leitete das Lesen an eine Adresse weiter, die keine Webseite ist</translation>
    </message>
    <message>
        <source>eBay asked for a password, and none was given</source>
        <translation>eBay verlangte ein Passwort, und keines wurde angegeben</translation>
    </message>
    <message>
        <source>Last read %1.</source>
        <translation>Zuletzt gelesen: %1.</translation>
    </message>
    <message>
        <source>The last refresh failed: %1.
%2</source>
        <translation>Die letzte Aktualisierung ist fehlgeschlagen: %1.
%2</translation>
    </message>
    <message>
        <source>Not read yet: %1.</source>
        <translation>Noch nicht gelesen: %1.</translation>
    </message>

</context>
<context>
    <name>FactWords</name>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No Reserve</source>
        <translation>Kein Mindestpreis</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Verkauft</translation>
    </message>
    <message>
        <source>Not sold</source>
        <translation>Nicht verkauft</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>Gekauft</translation>
    </message>
</context>
<context>
    <name>NoticeWords</name>
    <message>
        <source>the watch list file is locked by another program</source>
        <translation>die Datei der Beobachtungsliste ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>the watch list file refused them (another program may have written rows under the same ids)</source>
        <translation>die Datei der Beobachtungsliste hat sie abgewiesen (ein anderes Programm hat vielleicht Zeilen unter denselben Nummern geschrieben)</translation>
    </message>
    <message>
        <source>the watch list file is open in another Gavelon</source>
        <translation>die Datei der Beobachtungsliste ist in einem anderen Gavelon geöffnet</translation>
    </message>
    <message>
        <source>the watch list file cannot be written</source>
        <translation>die Datei der Beobachtungsliste kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>sie ist keine Datenbank</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>sie ist beschädigt</translation>
    </message>
    <message>
        <source>it holds no watch list</source>
        <translation>sie enthält keine Beobachtungsliste</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>Sie dürfen sie nicht lesen</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 item added</source>
        <translation>%1 hinzugefügter Artikel</translation>
    </message>
    <message>
        <source>%1 items added</source>
        <translation>%1 hinzugefügte Artikel</translation>
    </message>
    <message>
        <source>%1 deletion</source>
        <translation>%1 Löschung</translation>
    </message>
    <message>
        <source>%1 deletions</source>
        <translation>%1 Löschungen</translation>
    </message>
    <message>
        <source>%1 refreshed item</source>
        <translation>%1 aktualisierter Artikel</translation>
    </message>
    <message>
        <source>%1 refreshed items</source>
        <translation>%1 aktualisierte Artikel</translation>
    </message>
    <message>
        <source>%1 change to notes or groups</source>
        <translation>%1 Änderung an Notizen oder Gruppen</translation>
    </message>
    <message>
        <source>%1 changes to notes or groups</source>
        <translation>%1 Änderungen an Notizen oder Gruppen</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>die Einstellungen</translation>
    </message>
    <message>
        <source>These changes to the watch list were not saved, as %1: %2.</source>
        <translation>Diese Änderungen an der Beobachtungsliste wurden nicht gespeichert (%1): %2.</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (Zeile %2)</translation>
    </message>
    <message>
        <source>%1 (lines %2)</source>
        <translation>%1 (Zeilen %2)</translation>
    </message>
    <message>
        <source>Please enter a valid eBay item number.</source>
        <translation>Bitte geben Sie eine gültige eBay-Artikelnummer ein.</translation>
    </message>
    <message>
        <source>Auction item is already in your watch list.</source>
        <translation>Der Artikel steht bereits auf Ihrer Beobachtungsliste.</translation>
    </message>
    <message>
        <source>The auction item could not be saved in your watch list.</source>
        <translation>Der Artikel konnte nicht in Ihrer Beobachtungsliste gespeichert werden.</translation>
    </message>
    <message>
        <source>The auction item could not be removed from your watch list.</source>
        <translation>Der Artikel konnte nicht aus Ihrer Beobachtungsliste entfernt werden.</translation>
    </message>
    <message>
        <source>The watch list file was replaced by another program; Gavelon goes on with the list it opened and will not write to the new file.</source>
        <translation>Die Datei der Beobachtungsliste wurde von einem anderen Programm ersetzt. Gavelon arbeitet mit der geöffneten Liste weiter und schreibt nicht in die neue Datei.</translation>
    </message>
    <message>
        <source>eBay rejected the developer keys (client id and secret). Gavelon goes on reading the item pages; check the keys in Preferences.</source>
        <translation>eBay hat die Entwicklerschlüssel (Client-ID und Secret) abgelehnt. Gavelon liest weiter die Artikelseiten; prüfen Sie die Schlüssel in den Einstellungen.</translation>
    </message>
    <message>
        <source>Can not create database</source>
        <translation>Die Datenbank kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The watch list file %1 could not be kept as %2, so no new list was started; nothing is saved in this run.</source>
        <translation>Die Datei der Beobachtungsliste %1 konnte nicht als %2 aufbewahrt werden, daher wurde keine neue Liste angelegt; in diesem Lauf wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>Gavelon cannot keep the watch list in %1, as you may not write there; it uses the list in %2 instead.</source>
        <translation>Gavelon kann die Beobachtungsliste nicht in %1 führen, da Sie dort nicht schreiben dürfen; es verwendet stattdessen die Liste in %2.</translation>
    </message>
    <message>
        <source>Delete the selected auctions from the list?</source>
        <translation>Die ausgewählten Auktionen aus der Liste löschen?</translation>
    </message>
    <message>
        <source>The watch list file %1 cannot be read: %2.
It is left as it is. Start a new, empty list in its place, keeping the unreadable file as %3?
If not, nothing is saved in this run.</source>
        <translation>Die Datei der Beobachtungsliste %1 kann nicht gelesen werden: %2.
Sie bleibt, wie sie ist. Soll an ihrer Stelle eine neue, leere Liste angelegt und die unlesbare Datei als %3 aufbewahrt werden?
Andernfalls wird in diesem Lauf nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 already in the list</source>
        <translation>%1 bereits in der Liste</translation>
    </message>
    <message>
        <source>%1 not an item number</source>
        <translation>%1 keine Artikelnummer</translation>
    </message>
    <message>
        <source>%1 not item numbers</source>
        <translation>%1 keine Artikelnummern</translation>
    </message>
    <message>
        <source>%1 left out for a maximum that is no amount</source>
        <translation>%1 ausgelassen, da ihr Maximum kein Betrag ist</translation>
    </message>
    <message>
        <source>Not read yet: %1</source>
        <translation>Noch nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Not saved yet: %1</source>
        <translation>Noch nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The file is larger than 16 MB; nothing was imported.</source>
        <translation>Die Datei ist größer als 16 MB; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file is not text (it may be UTF-16 or binary); nothing was imported. Save it as UTF-8 text and import it again.</source>
        <translation>Die Datei ist kein Text (vielleicht UTF-16 oder binär); es wurde nichts importiert. Speichern Sie sie als UTF-8-Text und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; nothing was imported. Save it as UTF-8 and import it again.</source>
        <translation>Die Datei ist kein UTF-8-Text; es wurde nichts importiert. Speichern Sie sie als UTF-8 und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>The file has more than 100,000 lines; nothing was imported.</source>
        <translation>Die Datei hat mehr als 100.000 Zeilen; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file's quoting is broken at line %1; nothing was imported.</source>
        <translation>Die Anführungszeichen der Datei sind in Zeile %1 fehlerhaft; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file is not a list exported as JSON; nothing was imported.</source>
        <translation>Die Datei ist keine als JSON exportierte Liste; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file nests deeper than 32 levels; nothing was imported.</source>
        <translation>Die Datei ist tiefer als 32 Ebenen verschachtelt; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file has a NUL character in a text; nothing was imported.</source>
        <translation>Die Datei enthält ein NUL-Zeichen in einem Text; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file has a number too large to read (%1); nothing was imported.</source>
        <translation>Die Datei enthält eine Zahl, die zu groß zum Lesen ist (%1); es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file cannot be read; nothing was imported.</source>
        <translation>Die Datei kann nicht gelesen werden; es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>SiteNames</name>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Belgium (Dutch)</source>
        <translation>Belgien (Niederländisch)</translation>
    </message>
    <message>
        <source>Belgium (French)</source>
        <translation>Belgien (Französisch)</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
</context>
<context>
    <name>TrayTexts</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>No item ends within the hour</source>
        <translation>Kein Artikel endet innerhalb der nächsten Stunde</translation>
    </message>
    <message>
        <source>1 item ends within the hour</source>
        <translation>1 Artikel endet innerhalb der nächsten Stunde</translation>
    </message>
    <message>
        <source>%1 items end within the hour</source>
        <translation>%1 Artikel enden innerhalb der nächsten Stunde</translation>
    </message>
</context>
<context>
    <name>WatchListWindow</name>
    <message>
        <source>Select the auctions whose history to export.</source>
        <translation>Wählen Sie die Auktionen aus, deren Verlauf exportiert werden soll.</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2</source>
        <translation>Der Verlauf konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Lists and texts (*.csv *.json *.txt);;All files (*)</source>
        <translation>Listen und Texte (*.csv *.json *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The list could not be written to %1: %2</source>
        <translation>Die Liste konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Alerts not getting through: %1</source>
        <translation>Alarme kommen nicht an: %1</translation>
    </message>
</context>
<context>
    <name>gavelon::AddSeveralDialog</name>
    <message>
        <source>Add Several Items</source>
        <translation>Mehrere Artikel hinzufügen</translation>
    </message>
    <message>
        <source>Paste item numbers or addresses of items, one a line or between spaces or commas:</source>
        <translation>Fügen Sie Artikelnummern oder Artikeladressen ein, eine je Zeile oder durch Leerzeichen oder Kommas getrennt:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>gavelon::AlertPopup</name>
    <message>
        <source>Click here to open the auction</source>
        <translation>Hier klicken, um die Auktion zu öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>gavelon::ApiBudgetPane</name>
    <message>
        <source>eBay&apos;s API: today&apos;s calls are spent; reading pages until %1</source>
        <translation>eBay-API: Die Aufrufe für heute sind verbraucht; bis %1 werden die Seiten gelesen</translation>
    </message>
    <message>
        <source>eBay API: %1 of %2 calls left today</source>
        <translation>eBay-API: heute noch %1 von %2 Aufrufen</translation>
    </message>
    <message>
        <source>eBay gives each application a number of API calls a day; the day begins at midnight in California (%1 here). Gavelon spends them on items in their last hour, final reads and pages that fail, and reads the pages otherwise.</source>
        <translation>eBay gibt jeder Anwendung eine bestimmte Zahl von API-Aufrufen pro Tag; der Tag beginnt um Mitternacht in Kalifornien (hier %1). Gavelon verwendet sie für Artikel in ihrer letzten Stunde, für das Lesen nach dem Ende und für Seiten, die nicht gelesen werden konnten, und liest sonst die Seiten.</translation>
    </message>
</context>
<context>
    <name>gavelon::AuthenticationDialog</name>
    <message>
        <source>%1 - Authentication</source>
        <translation>%1 – Anmeldung</translation>
    </message>
    <message>
        <source>The server asks for a user name and password for:</source>
        <translation>Der Server verlangt einen Benutzernamen und ein Passwort für:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
</context>
<context>
    <name>gavelon::DesktopNotifications</name>
    <message>
        <source>Open auction</source>
        <translation>Auktion öffnen</translation>
    </message>
</context>
<context>
    <name>gavelon::DetailPane</name>
    <message>
        <source>Select an auction to see its facts and price history.</source>
        <translation>Wählen Sie eine Auktion aus, um ihre Angaben und ihren Preisverlauf zu sehen.</translation>
    </message>
    <message>
        <source>Price history</source>
        <translation>Preisverlauf</translation>
    </message>
    <message>
        <source>Sold prices</source>
        <translation>Verkaufspreise</translation>
    </message>
</context>
<context>
    <name>gavelon::DeveloperKeysSection</name>
    <message>
        <source>eBay developer keys</source>
        <translation>eBay-Entwicklerschlüssel</translation>
    </message>
    <message>
        <source>Free for registered developers at &lt;a href=&quot;https://developer.ebay.com/my/keys&quot;&gt;developer.ebay.com&lt;/a&gt;; leave both empty to read item pages only.</source>
        <translation>Kostenlos für registrierte Entwickler unter &lt;a href=&quot;https://developer.ebay.com/my/keys&quot;&gt;developer.ebay.com&lt;/a&gt;; beide leer lassen, um nur Artikelseiten zu lesen.</translation>
    </message>
    <message>
        <source>The secret is kept in the desktop&apos;s keyring.</source>
        <translation>Das Secret wird im Schlüsselbund der Arbeitsumgebung aufbewahrt.</translation>
    </message>
    <message>
        <source>No keyring is available: the keys last until Gavelon exits.</source>
        <translation>Kein Schlüsselbund verfügbar: Die Schlüssel gelten nur, bis Gavelon beendet wird.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client-ID</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Client-Secret</translation>
    </message>
</context>
<context>
    <name>gavelon::FindAuctionsDialog</name>
    <message>
        <source>Find Auctions</source>
        <translation>Auktionen finden</translation>
    </message>
    <message>
        <source>Words in the title</source>
        <translation>Wörter im Titel</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Jederzeit</translation>
    </message>
    <message>
        <source>Auctions only</source>
        <translation>Nur Auktionen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Sold &amp;Prices...</source>
        <translation>&amp;Verkaufspreise …</translation>
    </message>
    <message>
        <source>What listings with these words sold for on the site</source>
        <translation>Wofür Angebote mit diesen Wörtern auf der Website verkauft wurden</translation>
    </message>
    <message>
        <source>&amp;Keywords:</source>
        <translation>Such&amp;wörter:</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>&amp;eBay-Website:</translation>
    </message>
    <message>
        <source>&amp;Maximum price:</source>
        <translation>&amp;Höchstpreis:</translation>
    </message>
    <message>
        <source>&amp;Ending within:</source>
        <translation>Endet &amp;innerhalb:</translation>
    </message>
    <message>
        <source>Item Number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>Buy It Now</source>
        <translation>Sofort-Kaufen</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Artikelbezeichnung</translation>
    </message>
    <message>
        <source>Current Bid</source>
        <translation>Aktuelles Gebot</translation>
    </message>
    <message>
        <source>Bids</source>
        <translation>Gebote</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Seller</source>
        <translation>Verkäufer</translation>
    </message>
    <message>
        <source>Add to &amp;group:</source>
        <translation>In &amp;Gruppe:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Add A&amp;ll</source>
        <translation>&amp;Alle hinzufügen</translation>
    </message>
    <message>
        <source>Add new matches by themselves</source>
        <translation>Neue Treffer selbst hinzufügen</translation>
    </message>
    <message>
        <source>Sa&amp;ve Search...</source>
        <translation>Suche spei&amp;chern …</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Keine Gruppe</translation>
    </message>
    <message>
        <source>Type the words to look for.</source>
        <translation>Geben Sie die gesuchten Wörter ein.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>eBay could not be reached; the matches shown are the last ones found.</source>
        <translation>eBay war nicht erreichbar; angezeigt werden die zuletzt gefundenen Treffer.</translation>
    </message>
    <message>
        <source>eBay&apos;s answer could not be read as search results.</source>
        <translation>Die Antwort von eBay ließ sich nicht als Suchergebnis lesen.</translation>
    </message>
    <message>
        <source>eBay&apos;s API</source>
        <translation>der eBay-API</translation>
    </message>
    <message>
        <source>eBay&apos;s search page</source>
        <translation>der eBay-Suchseite</translation>
    </message>
    <message>
        <source>Choose the matches to add, or Add All.</source>
        <translation>Wählen Sie die Treffer zum Hinzufügen aus, oder „Alle hinzufügen“.</translation>
    </message>
    <message>
        <source>Save Search</source>
        <translation>Suche speichern</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>1 match from %1.</source>
        <translation>1 Treffer von %1.</translation>
    </message>
    <message>
        <source>%1 matches from %2.</source>
        <translation>%1 Treffer von %2.</translation>
    </message>
    <message>
        <source>%1 of them new.</source>
        <translation>Davon %1 neu.</translation>
    </message>
</context>
<context>
    <name>gavelon::GroupList</name>
    <message>
        <source>New Group...</source>
        <translation>Neue Gruppe …</translation>
    </message>
    <message>
        <source>All items</source>
        <translation>Alle Artikel</translation>
    </message>
    <message>
        <source>Ending today</source>
        <translation>Enden heute</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Rename Group...</source>
        <translation>Gruppe umbenennen …</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
</context>
<context>
    <name>gavelon::HistoryChart</name>
    <message>
        <source>Local time</source>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>Bids</source>
        <translation>Gebote</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Gebot</translation>
    </message>
    <message>
        <source>Number of bids</source>
        <translation>Anzahl Gebote</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Bid (%1)</source>
        <translation>Gebot (%1)</translation>
    </message>
    <message>
        <source>Only the reads in %1 are drawn; earlier reads were in %2.</source>
        <translation>Gezeichnet sind nur die Abrufe in %1; frühere Abrufe waren in %2.</translation>
    </message>
</context>
<context>
    <name>gavelon::HistorySamplesModel</name>
    <message>
        <source>Read (local time)</source>
        <translation>Gelesen (Ortszeit)</translation>
    </message>
    <message>
        <source>Seen Until</source>
        <translation>Gesehen bis</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Gebot</translation>
    </message>
    <message>
        <source>Bids</source>
        <translation>Gebote</translation>
    </message>
    <message>
        <source>Buy It Now</source>
        <translation>Sofort-Kaufen</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>Reserve Met</source>
        <translation>Mindestpreis erreicht</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
</context>
<context>
    <name>gavelon::ItemChoicesFields</name>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>Why you watch it</source>
        <translation>Warum Sie ihn beobachten</translation>
    </message>
    <message>
        <source>My max:</source>
        <translation>Mein Maximum:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
</context>
<context>
    <name>gavelon::SoldPricesView</name>
    <message>
        <source>median %1, quartiles %2 to %3, lowest %4, highest %5</source>
        <translation>Median %1, Quartile %2 bis %3, niedrigster %4, höchster %5</translation>
    </message>
    <message>
        <source>Use as My Max</source>
        <translation>Als Mein Maximum nehmen</translation>
    </message>
    <message>
        <source>The words searched among sold listings; an edit is kept for this item.</source>
        <translation>Die Wörter, nach denen unter verkauften Angeboten gesucht wird; eine Änderung wird für diesen Artikel behalten.</translation>
    </message>
    <message>
        <source>The words searched among sold listings.</source>
        <translation>Die Wörter, nach denen unter verkauften Angeboten gesucht wird.</translation>
    </message>
    <message>
        <source>Sold prices for:</source>
        <translation>Verkaufspreise für:</translation>
    </message>
    <message>
        <source>Sold prices are not asked for.</source>
        <translation>Verkaufspreise werden nicht abgefragt.</translation>
    </message>
    <message>
        <source>Asking eBay what such items sold for…</source>
        <translation>eBay wird gefragt, wofür solche Artikel verkauft wurden …</translation>
    </message>
    <message>
        <source>Read now.</source>
        <translation>Eben gelesen.</translation>
    </message>
    <message>
        <source>Kept from %1.</source>
        <translation>Aufbewahrt vom %1.</translation>
    </message>
    <message>
        <source>Waiting for the budget of pages until %1.</source>
        <translation>Wartet bis %1 auf das Seitenkontingent.</translation>
    </message>
    <message>
        <source>eBay could not be reached.</source>
        <translation>eBay war nicht erreichbar.</translation>
    </message>
    <message>
        <source>eBay&apos;s answer could not be read.</source>
        <translation>eBays Antwort war nicht lesbar.</translation>
    </message>
    <message>
        <source>%1 sold, %2 ended unsold</source>
        <translation>%1 verkauft, %2 unverkauft beendet</translation>
    </message>
    <message>
        <source>No sold price shows.</source>
        <translation>Kein Verkaufspreis zu sehen.</translation>
    </message>
    <message>
        <source>With shipping: %1</source>
        <translation>Mit Versand: %1</translation>
    </message>
    <message>
        <source>Double-click a listing, or press Enter, to open it on eBay.</source>
        <translation>Doppelklicken Sie auf ein Angebot oder drücken Sie die Eingabetaste, um es bei eBay zu öffnen.</translation>
    </message>
</context>
<context>
    <name>gavelon::SoldPricesChart</name>
    <message>
        <source>Day it ended</source>
        <translation>Endtag</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Verkauft</translation>
    </message>
    <message>
        <source>Ended unsold</source>
        <translation>Unverkauft beendet</translation>
    </message>
    <message>
        <source>Current bid</source>
        <translation>Aktuelles Gebot</translation>
    </message>
    <message>
        <source>My Max</source>
        <translation>Mein Maximum</translation>
    </message>
</context>
<context>
    <name>gavelon::SoldListingsModel</name>
    <message>
        <source>free</source>
        <translation>kostenlos</translation>
    </message>
    <message>
        <source>sold</source>
        <translation>verkauft</translation>
    </message>
    <message>
        <source>not sold</source>
        <translation>nicht verkauft</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>Bids</source>
        <translation>Gebote</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>gavelon::SoldPricesDialog</name>
    <message>
        <source>Sold Prices: %1</source>
        <translation>Verkaufspreise: %1</translation>
    </message>
</context>
<context>
    <name>gavelon::ItemFactsView</name>
    <message>
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Item number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>eBay-Seite</translation>
    </message>
    <message>
        <source>Seller</source>
        <translation>Verkäufer</translation>
    </message>
    <message>
        <source>Current bid</source>
        <translation>Aktuelles Gebot</translation>
    </message>
    <message>
        <source>Bids</source>
        <translation>Gebote</translation>
    </message>
    <message>
        <source>Buy It Now</source>
        <translation>Sofort-Kaufen</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Endet</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Last read</source>
        <translation>Zuletzt gelesen</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 — %2 (local time)</source>
        <translation>%1 — %2 (Ortszeit)</translation>
    </message>
    <message>
        <source>%1 (local time)</source>
        <translation>%1 (Ortszeit)</translation>
    </message>
    <message>
        <source>%1 (local time), from the %2</source>
        <translation>%1 (Ortszeit), von der %2</translation>
    </message>
</context>
<context>
    <name>gavelon::ItemFilterBox</name>
    <message>
        <source>Filter: number, name, seller or note</source>
        <translation>Filter: Nummer, Bezeichnung, Verkäufer oder Notiz</translation>
    </message>
    <message>
        <source>Shows the items that contain every word typed (Ctrl+F)</source>
        <translation>Zeigt die Artikel, die jedes eingegebene Wort enthalten (Strg+F)</translation>
    </message>
</context>
<context>
    <name>gavelon::ListViewsController</name>
    <message>
        <source>%1 of %2 shown</source>
        <translation>%1 von %2 angezeigt</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Name of the new group:</source>
        <translation>Name der neuen Gruppe:</translation>
    </message>
    <message>
        <source>Please enter a name that no other group has.</source>
        <translation>Bitte geben Sie einen Namen ein, den keine andere Gruppe trägt.</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>New name of the group:</source>
        <translation>Neuer Name der Gruppe:</translation>
    </message>
    <message>
        <source>Delete the group “%1”? Its items stay in the list, in no group.</source>
        <translation>Die Gruppe „%1“ löschen? Ihre Artikel bleiben ohne Gruppe in der Liste.</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Note for item %1:</source>
        <translation>Notiz zu Artikel %1:</translation>
    </message>
</context>
<context>
    <name>gavelon::LogindSleepGuard</name>
    <message>
        <source>An auction you watch ends within minutes</source>
        <translation>Eine beobachtete Auktion endet in wenigen Minuten</translation>
    </message>
</context>
<context>
    <name>gavelon::MainWindow</name>
    <message>
        <source>%1 - %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>eBay Auction Watch List</source>
        <translation>eBay-Auktionen beobachten</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh list</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Open in Browser</source>
        <translation>Im Browser ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open item in web browser</source>
        <translation>Artikel im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>Artikel &amp;löschen</translation>
    </message>
    <message>
        <source>Delete item from watch list</source>
        <translation>Artikel aus der Beobachtungsliste löschen</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Artikel löschen</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>Configure preferences</source>
        <translation>Einstellungen vornehmen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Export &amp;History...</source>
        <translation>&amp;Verlauf exportieren …</translation>
    </message>
    <message>
        <source>Save the selected auctions&apos; price history as CSV</source>
        <translation>Den Preisverlauf der ausgewählten Auktionen als CSV speichern</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren …</translation>
    </message>
    <message>
        <source>Add the items a file names: an exported list or any text with item numbers or addresses</source>
        <translation>Die Artikel einer Datei hinzufügen: einer exportierten Liste oder eines beliebigen Textes mit Artikelnummern oder -adressen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren …</translation>
    </message>
    <message>
        <source>Save the whole list as CSV or JSON</source>
        <translation>Die ganze Liste als CSV oder JSON speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Add &amp;Several...</source>
        <translation>Mehrere &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>Add the items whose numbers or addresses you paste</source>
        <translation>Die Artikel hinzufügen, deren Nummern oder Adressen Sie einfügen</translation>
    </message>
    <message>
        <source>Add several items</source>
        <translation>Mehrere Artikel hinzufügen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;About Gavelon...</source>
        <translation>Über &amp;Gavelon …</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Go to Item Number</source>
        <translation>Zur Artikelnummer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Werkzeugleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Detail Pane</source>
        <translation>&amp;Detailbereich</translation>
    </message>
    <message>
        <source>Show or hide the selected auction&apos;s details</source>
        <translation>Die Angaben zur ausgewählten Auktion ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Ending today</source>
        <translation>Enden heute</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>Zum Filter</translation>
    </message>
    <message>
        <source>Refreshing %1 of %2</source>
        <translation>Aktualisiere %1 von %2</translation>
    </message>
    <message>
        <source>About Gavelon</source>
        <translation>Über Gavelon</translation>
    </message>
    <message>
        <source>Gavelon, Version %1</source>
        <translation>Gavelon, Version %1</translation>
    </message>
    <message>
        <source>Gavelon keeps a watch list of eBay auctions and alerts you before they end.</source>
        <translation>Gavelon führt eine Beobachtungsliste von eBay-Auktionen und meldet sich, bevor sie enden.</translation>
    </message>
    <message>
        <source>Copyright (C) Brindlecote</source>
        <translation>Copyright (C) Brindlecote</translation>
    </message>
    <message>
        <source>&amp;Find Auctions...</source>
        <translation>Auktionen &amp;finden …</translation>
    </message>
    <message>
        <source>Search eBay for auctions to watch, and keep searches</source>
        <translation>Auf eBay nach Auktionen zum Beobachten suchen und Suchen speichern</translation>
    </message>
    <message>
        <source>Find auctions</source>
        <translation>Auktionen finden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
</context>
<context>
    <name>gavelon::PreferencesDialog</name>
    <message>
        <source>Alert from 1 minute to a week (10080 minutes) before auction ends, in whole minutes; several leads go between commas: 5, 30, 1.</source>
        <translation>Hinweise von 1 Minute bis zu einer Woche (10080 Minuten) vor Auktionsende, in ganzen Minuten; mehrere Vorlaufzeiten durch Kommas getrennt: 5, 30, 1.</translation>
    </message>
    <message>
        <source>The bid passes my maximum</source>
        <translation>das Gebot mein Maximum überschreitet</translation>
    </message>
    <message>
        <source>The reserve is met</source>
        <translation>der Mindestpreis erreicht ist</translation>
    </message>
    <message>
        <source>The item ends, with its result</source>
        <translation>der Artikel endet, mit seinem Ergebnis</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Beim Schließen des Fensters im Systemabschnitt der Kontrollleiste weiterlaufen</translation>
    </message>
    <message>
        <source>Start with my desktop session</source>
        <translation>Mit meiner Arbeitsumgebung starten</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Several leads between commas: 5, 30, 1</source>
        <translation>Mehrere Vorlaufzeiten durch Kommas getrennt: 5, 30, 1</translation>
    </message>
    <message>
        <source>Desktop notification (a popup where there is none)</source>
        <translation>Benachrichtigung der Arbeitsumgebung (sonst ein Hinweisfenster)</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Hinweisfenster</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>Refresh every</source>
        <translation>Aktualisieren alle</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Alert me</source>
        <translation>Hinweis geben</translation>
    </message>
    <message>
        <source>minutes before auction ends</source>
        <translation>Minuten vor Auktionsende</translation>
    </message>
    <message>
        <source>Show alerts as</source>
        <translation>Hinweise zeigen als</translation>
    </message>
    <message>
        <source>Also alert me when</source>
        <translation>Auch einen Hinweis geben, wenn</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Gavelon starts hidden in the tray</source>
        <translation>Gavelon startet verborgen im Systemabschnitt der Kontrollleiste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter an integer.</source>
        <translation>Geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Refresh at least every 1 minute.</source>
        <translation>Das Intervall muss mindestens 1 Minute betragen.</translation>
    </message>
    <message>
        <source>The autostart entry %1 could not be changed.</source>
        <translation>Der Autostart-Eintrag %1 konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>No keyring took the channels' passwords and tokens: they last until Gavelon closes.</source>
        <translation>Kein Schlüsselbund hat die Passwörter und Tokens der Kanäle übernommen: sie gelten, bis Gavelon schließt.</translation>
    </message>
</context>
<context>
    <name>gavelon::RemoteChannelDialog</name>
    <message>
        <source>Add Alert Channel</source>
        <translation>Alarmkanal hinzufügen</translation>
    </message>
    <message>
        <source>Edit Alert Channel</source>
        <translation>Alarmkanal bearbeiten</translation>
    </message>
    <message>
        <source>Paused: send nothing</source>
        <translation>Pausiert: nichts senden</translation>
    </message>
    <message>
        <source>Quiet hours: send nothing from</source>
        <translation>Ruhezeit: nichts senden von</translation>
    </message>
    <message>
        <source>ntfy (phone notifications)</source>
        <translation>ntfy (Benachrichtigungen aufs Telefon)</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Webhook</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>Apprise</source>
        <translation>Apprise</translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>SMTPS (TLS from the start)</source>
        <translation>SMTPS (TLS von Anfang an)</translation>
    </message>
    <message>
        <source>None (a mail server on this computer only)</source>
        <translation>Keine (nur ein Mailserver auf diesem Computer)</translation>
    </message>
    <message>
        <source>Several leads between commas: 5, 30, 1</source>
        <translation>Mehrere Vorlaufzeiten durch Kommas getrennt: 5, 30, 1</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Alert me (minutes before the end)</source>
        <translation>Alarm (Minuten vor dem Ende)</translation>
    </message>
    <message>
        <source>The bid passes my maximum</source>
        <translation>das Gebot mein Maximum überschreitet</translation>
    </message>
    <message>
        <source>The reserve is met</source>
        <translation>der Mindestpreis erreicht ist</translation>
    </message>
    <message>
        <source>The item ends, with its result</source>
        <translation>der Artikel endet, mit seinem Ergebnis</translation>
    </message>
    <message>
        <source>Also alert me when</source>
        <translation>Auch einen Hinweis geben, wenn</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Send a test alert</source>
        <translation>Testalarm senden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Topic address</source>
        <translation>Adresse des Themas</translation>
    </message>
    <message>
        <source>Access token (optional)</source>
        <translation>Zugriffstoken (optional)</translation>
    </message>
    <message>
        <source>Mail server</source>
        <translation>Mailserver</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Apprise URL</source>
        <translation>Apprise-URL</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet …</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Gesendet: %1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Nicht gesendet: %1</translation>
    </message>
</context>
<context>
    <name>gavelon::RemoteChannelsSection</name>
    <message>
        <source>Also alert me away from the desk</source>
        <translation>Auch unterwegs alarmieren</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Hinzufügen …</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (pausiert)</translation>
    </message>
    <message>
        <source>%1 — failing: %2</source>
        <translation>%1 — schlägt fehl: %2</translation>
    </message>
</context>
<context>
    <name>gavelon::RowContextMenu</name>
    <message>
        <source>Open in Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Refresh This Item</source>
        <translation>Diesen Artikel aktualisieren</translation>
    </message>
    <message>
        <source>Copy Item Address</source>
        <translation>Artikeladresse kopieren</translation>
    </message>
    <message>
        <source>Move to Group</source>
        <translation>In Gruppe verschieben</translation>
    </message>
    <message>
        <source>Move to Site</source>
        <translation>Auf eBay-Seite verschieben</translation>
    </message>
    <message>
        <source>No Group</source>
        <translation>Keine Gruppe</translation>
    </message>
    <message>
        <source>Edit Note...</source>
        <translation>Notiz bearbeiten …</translation>
    </message>
    <message>
        <source>No Alerts for This Item</source>
        <translation>Keine Hinweise für diesen Artikel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>gavelon::SearchList</name>
    <message>
        <source>Saved searches</source>
        <translation>Gespeicherte Suchen</translation>
    </message>
    <message>
        <source>%1 (%2 new)</source>
        <translation>%1 (%2 neu)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Run Now</source>
        <translation>&amp;Jetzt ausführen</translation>
    </message>
    <message>
        <source>Sold &amp;Prices...</source>
        <translation>&amp;Verkaufspreise …</translation>
    </message>
    <message>
        <source>&amp;Add New Matches by Themselves</source>
        <translation>Neue Treffer &amp;selbst hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Search</source>
        <translation>Suche &amp;löschen</translation>
    </message>
</context>
<context>
    <name>gavelon::SearchesController</name>
    <message>
        <source>Find Auctions</source>
        <translation>Auktionen finden</translation>
    </message>
    <message>
        <source>Find Auctions: %1</source>
        <translation>Auktionen finden: %1</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;; it runs again every half hour.</source>
        <translation>Gespeichert als „%1“; die Suche läuft jede halbe Stunde erneut.</translation>
    </message>
</context>
<context>
    <name>gavelon::TrayPresence</name>
    <message>
        <source>&amp;Show Gavelon</source>
        <translation>Gavelon &amp;anzeigen</translation>
    </message>
    <message>
        <source>Gavelon keeps running in the tray so that alerts still come. Quit from the tray icon&apos;s menu or with Ctrl+Q.</source>
        <translation>Gavelon läuft im Systemabschnitt der Kontrollleiste weiter, damit Hinweise weiterhin kommen. Beenden über das Menü des Symbols oder mit Strg+Q.</translation>
    </message>
</context>
<context>
    <name>gavelon::WatchListPanel</name>
    <message>
        <source>eBay Item Number</source>
        <translation>eBay-Artikelnummer</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Your watch list is empty. To watch an auction, type or paste its item number or its eBay address in the box above and press Add to List, or drop its link on this list.</source>
        <translation>Ihre Beobachtungsliste ist leer. Um eine Auktion zu beobachten, geben Sie oben ihre Artikelnummer oder ihre eBay-Adresse ein oder fügen Sie sie ein und klicken Sie auf „Zur Liste hinzufügen“ – oder ziehen Sie ihren Link auf diese Liste.</translation>
    </message>
    <message>
        <source>e.g. 110123456789</source>
        <translation>z. B. 110123456789</translation>
    </message>
    <message>
        <source>eBay Site</source>
        <translation>eBay-Seite</translation>
    </message>
    <message>
        <source>The site of the items added from now on; the items in the list stay on theirs</source>
        <translation>Die eBay-Seite der von jetzt an hinzugefügten Artikel; die Artikel der Liste bleiben auf ihrer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Gavelon is closing; starting once it has.</source>
        <translation>Gavelon wird gerade beendet; der Start folgt, sobald es beendet ist.</translation>
    </message>
    <message>
        <source>Gavelon has not closed after %1 seconds; start it again later.</source>
        <translation>Gavelon ist nach %1 Sekunden noch nicht beendet; bitte später noch einmal starten.</translation>
    </message>
    <message>
        <source>No private folder for the single-instance lock: %1 belongs to another user.</source>
        <translation>Kein eigener Ordner für die Sperre gegen einen zweiten Start: %1 gehört einem anderen Benutzer.</translation>
    </message>
</context>
</TS>
