// The sample quizzes of examples/QCM, one folder per school subject.
#include "tools/quizwriter/QuizWriter.h"

namespace quizwriter {

namespace {

using namespace Qt::StringLiterals;

// Ten history questions. Each entry gives the question, its answers in display order, a number
// written as text, "ET" or "OU", a short message that opens with "Oui", "Exact" or "Bravo", a
// longer explanation, and an empty last member. In every question the number equals the sum of
// 2^(k-1) over the positions k of the answers that the explanation calls right. The kings question
// names Louis XIV, XV and XVI, at positions 1 to 3, so 1 + 2 + 4 = 7.
QList<Question> revolution()
{
    // A single right answer gives a power of two: 1792 is third, so its number is "4". "ET" and
    // "OU" both appear with several right answers ("7", "15" and "13" against "5", "3" and "5"),
    // while every question in this list with one right answer carries "ET". The u""_s literals
    // give UTF-16 QStrings, so accents, guillemets and apostrophes are kept exactly as written.
    return {
        {u"En quelle année a eu lieu la prise de la Bastille ?"_s,
         {u"1789"_s, u"1792"_s, u"1799"_s, u"1815"_s},
         u"1"_s, u"ET"_s,
         u"Oui : la Bastille est prise le 14 juillet 1789."_s,
         u"La Bastille est prise le 14 juillet 1789."_s, {}},
        {u"Quels rois ont régné en France au XVIIIe siècle ?"_s,
         {u"Louis XIV"_s, u"Louis XV"_s, u"Louis XVI"_s, u"Henri IV"_s, u"François Ier"_s},
         u"7"_s, u"ET"_s,
         u"Exact : Louis XIV (jusqu'en 1715), Louis XV et Louis XVI."_s,
         u"Louis XIV règne jusqu'en 1715, puis viennent Louis XV et Louis XVI. Henri IV et François Ier "
         u"sont des rois du XVIe siècle."_s, {}},
        {u"Que proclame la Déclaration des droits de l'homme et du citoyen de 1789 ?"_s,
         {u"Les hommes naissent et demeurent libres et égaux en droits."_s,
          u"Le roi tient son pouvoir de Dieu."_s, u"La liberté d'opinion, même religieuse."_s,
          u"Le droit de vote des femmes."_s},
         u"5"_s, u"OU"_s,
         u"Oui : l'article 1 proclame l'égalité en droits, l'article 10 la liberté d'opinion."_s,
         u"L'article 1 proclame l'égalité en droits et l'article 10 la liberté d'opinion, même "
         u"religieuse. Les femmes ne votent en France qu'à partir de 1944."_s, {}},
        {u"Quels événements ont eu lieu en 1789 ?"_s,
         {u"La réunion des états généraux"_s, u"La prise de la Bastille"_s,
          u"L'abolition des privilèges, la nuit du 4 août"_s,
          u"La Déclaration des droits de l'homme et du citoyen"_s, u"La fuite du roi à Varennes"_s},
         u"15"_s, u"ET"_s,
         u"Bravo : les quatre premiers événements datent de 1789."_s,
         u"Les états généraux se réunissent en mai 1789, la Bastille tombe le 14 juillet, les privilèges "
         u"sont abolis le 4 août et la Déclaration est votée le 26 août. La fuite à Varennes a lieu en "
         u"juin 1791."_s, {}},
        {u"En quelle année la monarchie est-elle abolie et la République proclamée ?"_s,
         {u"1789"_s, u"1791"_s, u"1792"_s, u"1793"_s},
         u"4"_s, u"ET"_s,
         u"Oui : la Ire République est proclamée en septembre 1792."_s,
         u"La monarchie est abolie le 21 septembre 1792 et la République proclamée le lendemain."_s, {}},
        {u"Quelles créations datent de la période révolutionnaire ?"_s,
         {u"Les départements"_s, u"Le Code civil"_s, u"Le système métrique"_s,
          u"Le calendrier républicain"_s, u"La Sécurité sociale"_s},
         u"13"_s, u"ET"_s,
         u"Exact : départements (1790), calendrier républicain (1793) et système métrique (1795)."_s,
         u"Les départements (1790), le calendrier républicain (1793) et le système métrique (1795) "
         u"datent de la Révolution. Le Code civil date de 1804 et la Sécurité sociale de 1945."_s, {}},
        {u"Quels révolutionnaires ont été guillotinés ?"_s,
         {u"Georges Danton"_s, u"Maximilien de Robespierre"_s, u"La Fayette"_s, u"Mirabeau"_s},
         u"3"_s, u"OU"_s,
         u"Oui : Danton en avril 1794, Robespierre en juillet 1794."_s,
         u"Danton est guillotiné en avril 1794 et Robespierre en juillet 1794. Mirabeau meurt de maladie "
         u"en 1791 et La Fayette en 1834."_s, {}},
        {u"Quel chant, composé en 1792 par Rouget de Lisle, est devenu l'hymne national ?"_s,
         {u"La Marseillaise"_s, u"Le Chant du départ"_s, u"Ça ira"_s, u"La Carmagnole"_s},
         u"1"_s, u"ET"_s,
         u"Oui : le « Chant de guerre pour l'armée du Rhin » est devenu la Marseillaise."_s,
         u"C'est la Marseillaise, chantée par les volontaires marseillais à leur arrivée à Paris."_s, {}},
        {u"Qui prend le pouvoir par le coup d'État du 18 brumaire an VIII (9 novembre 1799) ?"_s,
         {u"Maximilien de Robespierre"_s, u"Napoléon Bonaparte"_s, u"Louis XVIII"_s,
          u"Georges Danton"_s},
         u"2"_s, u"ET"_s,
         u"Oui : Bonaparte devient Premier consul."_s,
         u"C'est Napoléon Bonaparte, qui devient Premier consul."_s, {}},
        {u"Quels symboles de la République sont nés pendant la Révolution ?"_s,
         {u"Le drapeau bleu, blanc, rouge"_s, u"La fleur de lys"_s,
          u"La devise « Liberté, Égalité, Fraternité »"_s, u"La couronne"_s},
         u"5"_s, u"OU"_s,
         u"Oui : le drapeau tricolore et la devise viennent de la Révolution."_s,
         u"Le drapeau tricolore et la devise viennent de la Révolution ; la fleur de lys et la couronne "
         u"sont des symboles de la royauté."_s, {}},
    };
}

// Five geography questions in the same layout. The Seine question shows that right answers need
// not come last and that positions count from the first answer: Paris and Rouen are 1 and 2, so
// its number is "3", and Lyon, Bordeaux and Orléans add nothing.
QList<Question> fleuves()
{
    // The Mediterranean question's "5" is 1 + 4, which picks positions 1 and 3, the Rhône and the
    // Hérault. The source question's "4" picks only the third answer, the Alpine glacier.
    return {
        {u"Quel est le plus long fleuve de France ?"_s,
         {u"La Loire"_s, u"La Seine"_s, u"Le Rhône"_s, u"La Garonne"_s},
         u"1"_s, u"ET"_s,
         u"Oui : la Loire coule sur plus de 1 000 km."_s,
         u"C'est la Loire, qui coule sur plus de 1 000 km."_s, {}},
        {u"Quels fleuves se jettent dans la mer Méditerranée ?"_s,
         {u"Le Rhône"_s, u"La Loire"_s, u"L'Hérault"_s, u"La Seine"_s},
         u"5"_s, u"OU"_s,
         u"Oui : le Rhône et l'Hérault finissent en Méditerranée."_s,
         u"Le Rhône et l'Hérault se jettent dans la Méditerranée ; la Loire finit dans l'océan "
         u"Atlantique et la Seine dans la Manche."_s, {}},
        {u"Quelles villes la Seine traverse-t-elle ?"_s,
         {u"Paris"_s, u"Rouen"_s, u"Lyon"_s, u"Bordeaux"_s, u"Orléans"_s},
         u"3"_s, u"ET"_s,
         u"Oui : Paris et Rouen."_s,
         u"La Seine traverse Paris et Rouen. Lyon est sur le Rhône et la Saône, Bordeaux sur la "
         u"Garonne, Orléans sur la Loire."_s, {}},
        {u"Où le Rhône prend-il sa source ?"_s,
         {u"Dans le Massif central"_s, u"Dans les Pyrénées"_s, u"Dans un glacier des Alpes suisses"_s,
          u"Dans le Jura"_s},
         u"4"_s, u"ET"_s,
         u"Oui : il naît du glacier du Rhône, en Suisse."_s,
         u"Le Rhône naît du glacier du Rhône, dans les Alpes suisses, puis traverse le lac Léman."_s, {}},
        {u"Quel fleuve traverse Bordeaux ?"_s,
         {u"La Dordogne"_s, u"La Garonne"_s, u"La Loire"_s, u"Le Lot"_s},
         u"2"_s, u"ET"_s,
         u"Oui : la Garonne."_s,
         u"C'est la Garonne, qui rejoint ensuite la Dordogne pour former l'estuaire de la Gironde."_s,
         {}},
    };
}

// Six mental arithmetic questions in the same layout. The answers are plain strings, so the
// decimal comma of "0,5" and the fractions "1/2" and "2/4" are kept exactly as shown to the pupil.
QList<Question> calcul()
{
    // Numbers here cover up to five answers. The even numbers 12, 28 and 40 sit at positions 1, 3
    // and 5, giving 1 + 4 + 16 = 21. The halves at 1, 2, 3 and 5 give 23. The multiples of 3 at 2,
    // 3 and 5 give 2 + 4 + 16 = 22.
    return {
        {u"Combien font 7 × 8 ?"_s, {u"54"_s, u"56"_s, u"58"_s, u"64"_s}, u"2"_s, u"ET"_s,
         u"Oui : 7 × 8 = 56."_s, u"7 × 8 = 56."_s, {}},
        {u"Quels nombres sont pairs ?"_s, {u"12"_s, u"15"_s, u"28"_s, u"33"_s, u"40"_s},
         u"21"_s, u"ET"_s,
         u"Oui : 12, 28 et 40."_s,
         u"Un nombre pair se termine par 0, 2, 4, 6 ou 8 : 12, 28 et 40."_s, {}},
        {u"Quelles écritures valent la moitié de 1 ?"_s,
         {u"0,5"_s, u"1/2"_s, u"2/4"_s, u"0,2"_s, u"5/10"_s},
         u"23"_s, u"OU"_s,
         u"Oui : 0,5 = 1/2 = 2/4 = 5/10."_s,
         u"0,5 = 1/2 = 2/4 = 5/10 ; mais 0,2 est un cinquième."_s, {}},
        {u"Combien font 100 - 37 ?"_s, {u"73"_s, u"67"_s, u"63"_s, u"53"_s}, u"4"_s, u"ET"_s,
         u"Oui : 100 - 37 = 63."_s, u"100 - 37 = 63, car 63 + 37 = 100."_s, {}},
        {u"Quels nombres sont des multiples de 3 ?"_s, {u"10"_s, u"9"_s, u"21"_s, u"25"_s, u"30"_s},
         u"22"_s, u"OU"_s,
         u"Oui : 9, 21 et 30 sont dans la table de 3."_s,
         u"9 = 3 × 3, 21 = 3 × 7 et 30 = 3 × 10 ; 10 et 25 ne sont pas divisibles par 3."_s, {}},
        {u"Combien de minutes y a-t-il dans 2 h 15 min ?"_s, {u"125"_s, u"135"_s, u"145"_s, u"215"_s},
         u"2"_s, u"ET"_s,
         u"Oui : 2 × 60 + 15 = 135."_s, u"2 h = 120 min, et 120 + 15 = 135."_s, {}},
    };
}

} // namespace

// Pairs each quiz with a relative path under examples/QCM. The path has a subject folder and a
// theme folder, and the file name is the quiz title with the .qcm extension. The list is built
// anew on each call from the three functions above.
QList<Exemple> exemples()
{
    using namespace Qt::StringLiterals;
    // The returned list keeps this order: history, geography, mathematics. Folder and file names
    // keep their accented letters and spaces exactly as written.
    return {
        {u"examples/QCM/Histoire/Revolution/La Révolution française.qcm"_s, revolution()},
        {u"examples/QCM/Géographie/France/Les fleuves de France.qcm"_s, fleuves()},
        {u"examples/QCM/Mathématiques/Calcul/Calcul mental.qcm"_s, calcul()},
    };
}

} // namespace quizwriter
