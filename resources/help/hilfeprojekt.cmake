# Writes the help project zendaro.qhp into AUSGABE from the pages in SEITEN, so
# a new page needs nothing but itself. Each page says in its head
#   <title>                                  its title in the contents
#   <meta name="inhalt" content="karte 45">  where it stands in the contents:
#                                            a chapter below and a sort key,
#                                            several places separated by commas
#   <meta name="keywords" content="A, B">    its entries in the index; "B #x"
#                                            points at the anchor x
#   <meta name="hilfekontext" content="N">   the help context number that
#                                            opens it (given to the first
#                                            keyword)
# The pages are copied beside the project, as qhelpgenerator reads them from
# its folder.
#
#   cmake -DSEITEN=<folder> -DAUSGABE=<folder> -P hilfeprojekt.cmake

cmake_minimum_required(VERSION 3.22)

# The chapters below the contents page, in the order of the menus.
set(kapitel datei bearbeiten karte ansicht extras einheiten fragezeichen)
set(kapitel_datei "Menü „Datei“" "index.html#datei")
set(kapitel_bearbeiten "Menü „Bearbeiten“" "index.html#bearbeiten")
set(kapitel_karte "Menü „Karte“" "index.html#karte")
set(kapitel_ansicht "Menü „Ansicht“" "index.html#ansicht")
set(kapitel_extras "Menü „Extras“" "index.html#extras")
set(kapitel_einheiten "Menü „Einheiten“" "einheiten.html")
set(kapitel_fragezeichen "Menü „?“" "index.html#fragezeichen")

function(xml_text ein aus)
  string(REPLACE "&" "&amp;" text "${ein}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${aus} "${text}" PARENT_SCOPE)
endfunction()

# The content of <meta name="NAME" ...> in TEXT, empty without one.
function(meta_lesen text name aus)
  string(REGEX MATCH "<meta name=\"${name}\" content=\"([^\"]*)\">" _ "${text}")
  set(${aus} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

file(GLOB seiten RELATIVE ${SEITEN} ${SEITEN}/*.html)
list(SORT seiten)
set(stichwoerter "")
set(kontexte "")
foreach(seite IN LISTS seiten)
  file(READ ${SEITEN}/${seite} text)
  string(REGEX MATCH "<title>([^<]*)</title>" _ "${text}")
  if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "${seite}: no <title>")
  endif()
  xml_text("${CMAKE_MATCH_1}" titel)

  meta_lesen("${text}" inhalt orte)
  string(REPLACE "," ";" orte "${orte}")
  foreach(ort IN LISTS orte)
    string(STRIP "${ort}" ort)
    if(NOT ort MATCHES "^([a-z]+) ([0-9]+)$")
      message(FATAL_ERROR "${seite}: inhalt \"${ort}\" is no chapter and sort key")
    endif()
    set(teil ${CMAKE_MATCH_1})
    if(NOT teil STREQUAL "start" AND NOT teil IN_LIST kapitel)
      message(FATAL_ERROR "${seite}: no chapter \"${teil}\"")
    endif()
    # Keys padded to one width sort as numbers.
    math(EXPR schluessel "1000000 + ${CMAKE_MATCH_2}")
    list(APPEND eintraege_${teil} "${schluessel}|<section title=\"${titel}\" ref=\"${seite}\"/>")
  endforeach()

  meta_lesen("${text}" hilfekontext kontext)
  if(kontext)
    if(kontext IN_LIST kontexte)
      message(FATAL_ERROR "${seite}: help context ${kontext} is another page's too")
    endif()
    list(APPEND kontexte ${kontext})
    set(kontext " id=\"${kontext}\"")
  endif()
  meta_lesen("${text}" keywords namen)
  string(REPLACE "," ";" namen "${namen}")
  foreach(name IN LISTS namen)
    string(STRIP "${name}" name)
    set(ziel ${seite})
    if(name MATCHES "^(.*) (#[A-Za-z0-9_-]+)$")
      set(name "${CMAKE_MATCH_1}")
      string(APPEND ziel "${CMAKE_MATCH_2}")
    endif()
    xml_text("${name}" name)
    string(APPEND stichwoerter "      <keyword name=\"${name}\"${kontext} ref=\"${ziel}\"/>\n")
    set(kontext "")
  endforeach()
  file(COPY_FILE ${SEITEN}/${seite} ${AUSGABE}/${seite} ONLY_IF_DIFFERENT)
endforeach()
file(COPY_FILE ${SEITEN}/hilfe.css ${AUSGABE}/hilfe.css ONLY_IF_DIFFERENT)
# A page taken away must not stay in the help through its old copy.
file(GLOB kopien RELATIVE ${AUSGABE} ${AUSGABE}/*.html)
foreach(kopie IN LISTS kopien)
  if(NOT kopie IN_LIST seiten)
    file(REMOVE ${AUSGABE}/${kopie})
  endif()
endforeach()

# The entries of a chapter (or of the start) in the order of their keys.
function(eintraege teil einzug aus)
  set(liste ${eintraege_${teil}})
  list(SORT liste)
  set(text "")
  foreach(eintrag IN LISTS liste)
    string(REGEX REPLACE "^[0-9]+\\|" "" eintrag "${eintrag}")
    string(APPEND text "${einzug}${eintrag}\n")
  endforeach()
  set(${aus} "${text}" PARENT_SCOPE)
endfunction()

eintraege(start "        " inhalt)
foreach(teil IN LISTS kapitel)
  list(GET kapitel_${teil} 0 titel)
  list(GET kapitel_${teil} 1 ziel)
  eintraege(${teil} "          " unter)
  string(APPEND inhalt "        <section title=\"${titel}\" ref=\"${ziel}\">\n${unter}        </section>\n")
endforeach()

file(READ ${SEITEN}/index.html start)
string(REGEX MATCH "<title>([^<]*)</title>" _ "${start}")
set(projekt "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!-- Written from the pages by hilfeprojekt.cmake. -->
<QtHelpProject version=\"1.0\">
  <namespace>zendaro.hilfe</namespace>
  <virtualFolder>hilfe</virtualFolder>
  <filterSection>
    <toc>
      <section title=\"${CMAKE_MATCH_1}\" ref=\"index.html\">
${inhalt}      </section>
    </toc>
    <keywords>
${stichwoerter}    </keywords>
    <files>
      <file>hilfe.css</file>
      <file>*.html</file>
    </files>
  </filterSection>
</QtHelpProject>
")
file(WRITE ${AUSGABE}/zendaro.qhp "${projekt}")
