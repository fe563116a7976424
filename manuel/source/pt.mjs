// The manual in Portuguese.
import { h3, h4 } from './gabarit.mjs';
import { EXEMPLES } from './exemples.mjs';

export default {
  code: 'pt',
  titre: 'Quillamberton – Manual do utilizador',
  titreManuel: 'Manual do utilizador',
  sousTitre: 'Versão beta – criar exercícios interativos para a Web',
  sommaire: 'Neste manual',
  fin: ['Quillamberton beta – Manual do utilizador', 'Este manual acompanha o programa e é distribuído nas mesmas condições.'],
  chapitres: ({ figure, menu, libelle, touche, astuce, attention, tableau, raccourcis }) => [
    {
      id: 'presentation',
      titre: '1. Para que serve o Quillamberton?',
      corps: `<p>O Quillamberton ajuda-o a preparar exercícios interativos para os seus alunos: escreve o conteúdo num editor e o programa cria uma página web que se corrige sozinha. A página funciona em qualquer navegador, sem ligação à Internet e sem instalar nada no computador do aluno. O programa abre também os seus antigos ficheiros do Hot Potatoes (ver o <a href="#hp7">capítulo 13</a>).</p>
${h3('As oito ferramentas')}
${tableau(['Ferramenta', 'O que o aluno faz', 'Ficheiro'], [
  ['QMatch', 'associa elementos aos pares (listas pendentes, arrastar e largar, classificação, memória, cartões)', '<code>.jmt</code>'],
  ['QQuiz', 'responde a perguntas (escolha única, resposta curta, escolha múltipla, mista)', '<code>.jqz</code>'],
  ['QCloze', 'completa um texto com lacunas', '<code>.jcl</code>'],
  ['QMix', 'volta a pôr por ordem as partes de uma frase', '<code>.jmx</code>'],
  ['QCross', 'resolve palavras cruzadas ou uma sopa de letras', '<code>.jcw</code>'],
  ['QMap', 'coloca etiquetas numa imagem', '<code>.jmt</code>'],
  ['QLine', 'ordena acontecimentos numa linha do tempo', '<code>.jtl</code>'],
  ['QSpeak', 'repete frases em voz alta', '<code>.jsk</code>'],
])}
<p>O The Kozt, o nono botão da janela inicial, reúne vários exercícios numa unidade com uma página de índice (ficheiro <code>.qbu</code>).</p>
${h3('Dois tipos de ficheiros')}
<p>Não confunda o <strong>ficheiro de trabalho</strong> (<code>.jmt</code>, <code>.jqz</code>…), que guarda para alterar o exercício mais tarde, com a <strong>página web</strong> (<code>.htm</code>) que entrega aos alunos. Só o ficheiro de trabalho volta a abrir no editor.</p>
`,
    },
    {
      id: 'installation',
      titre: '2. Instalar o programa',
      corps: `<p>Esta edição do Quillamberton funciona em Linux (Debian 12 e distribuições semelhantes) e é compilada a partir do código-fonte.</p>
${h3('Linux (Debian, Ubuntu…)')}
<p>Na pasta do código-fonte, o comando <code>make run</code> instala os pacotes Debian em falta (através de <code>sudo</code>), compila o programa e inicia-o. Depois disso, <code>build/quillamberton</code> inicia diretamente o programa; <code>cmake --install build</code> acrescenta o seu atalho e os seus ícones ao menu do ambiente de trabalho.</p>
<p>As suas definições ficam na pasta <code>~/.config/Quillamberton</code>: o idioma da interface (<code>langue.txt</code>), as definições predefinidas das páginas (<code>virudiv8.cfg</code>), a lista de ficheiros recentes e as definições da IA. A pasta só é criada quando algo é guardado nela pela primeira vez.</p>
${attention('Atualizações.', `Não existe instalador para este sistema: ${menu('Aide', 'Rechercher une mise à jour…')} avisa-o de uma nova versão, e o botão «${libelle('Télécharger')}» abre a página de transferência no navegador. Em seguida, volte a compilar o programa com <code>make run</code>.`)}
${h3('O que esta edição não faz')}
<p>O modelo de reconhecimento de voz do QSpeak não é fornecido: sem ele, a página de prática oral indica que o motor não foi carregado. Também não existe uma <a href="#version-en-ligne">versão online</a> do próprio programa.</p>
`,
    },
    {
      id: 'premiers-pas',
      titre: '3. Primeiros passos: um exercício em 5 minutos',
      corps: `<p>Vamos refazer o exemplo <code>couleurs.jmt</code>: cinco cores em inglês para associar ao seu nome em francês.</p>
${h3('Passo 1 – Escolher a ferramenta')}
<p>Na janela inicial, clique no mosaico QMatch. O editor abre-se numa nova janela.</p>
${figure('accueil.png', 'A janela inicial', 'Janela inicial com os mosaicos das ferramentas', { capture: true, classe: 'moyenne' })}
${h3('Passo 2 – Escrever o exercício')}
<p>Escreva <em>red</em> à esquerda e <em>rouge</em> à direita e continue com <em>blue/bleu</em>, <em>green/vert</em>, <em>yellow/jaune</em> e <em>black/noir</em>.</p>
${figure('qmatch-editeur.png', 'O editor do QMatch', 'Editor do QMatch com cinco pares de cores', { capture: true })}
${h3('Passo 3 – Escrever as instruções')}
<p>Dê-lhe um título («Colours») e, em ${menu('Options', 'Configurer la sortie...')}, umas instruções para os alunos.</p>
${h3('Passo 4 – Guardar o ficheiro de trabalho')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) propõe o nome <code>couleurs.jmt</code>. Guarde este ficheiro: é ele que voltará a abrir para corrigir o exercício.</p>
${h3('Passo 5 – Criar a página web')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} – ou ${touche('Ctrl+W')} – escreve a página <code>.htm</code> ao lado do ficheiro de trabalho. Abra-a no navegador e experimente-a como um aluno.</p>
${figure('page-qmatch-glisser.png', 'A página do aluno (arrastar e largar)', 'Página de aluno do QMatch com etiquetas para arrastar')}
`,
    },
    {
      id: 'fenetre',
      titre: '4. A janela de um editor',
      corps: `<p>Todos os editores estão organizados da mesma forma.</p>
${figure('qquiz-editeur.png', 'O editor do QQuiz', 'Editor do QQuiz com três perguntas', { capture: true })}
${tableau(['Parte', 'Função'], [
  ['Barra lateral', `«${libelle('Accueil')}», as ferramentas, «${libelle('Manuel')}» e «${libelle('Ouvrir un exercice…')}»`],
  ['Menus', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} e ${menu('Aide')}; ${touche('F10')} abre-os pelo teclado`],
  ['Título da janela', 'o nome do ficheiro; um asterisco indica alterações por guardar'],
  ['Pré-visualização', `${menu('Fichier', 'Aperçu de la page')} mostra a página do aluno sem escrever nada`],
  ['Configurar', `${menu('Options', 'Configurer la sortie...')} define os textos e o aspeto da página`],
])}
${astuce('Dica:', 'ao fechar uma janela com alterações, o programa pergunta se as quer guardar.')}
`,
    },
    {
      id: 'outils',
      titre: '5. As oito ferramentas (e o The Kozt)',
      corps: `<p>Cada ferramenta tem o seu editor; várias oferecem diferentes formatos de página no menu ${menu('Fichier')}.</p>
${h3('5.1 QMatch – associar', 'qmatch')}
<p>Escreva os pares linha a linha. Uma caixa «fixa» mantém o elemento da esquerda no seu lugar. Um elemento esquerdo vazio cria um distrator.</p>
${h4('Ficha – Classificar por categorias (JMS e JMSV)', 'fiche-jms')}
<p>Escreva a categoria à esquerda e uma palavra à direita; o aluno distribui as palavras pelas caixas. Para experimentar: <code>categories.jmt</code>.</p>
${h4('Ficha – Os cartões de memorização (flash cards)', 'fiche-cartes')}
<p>Cada cartão mostra uma palavra; o aluno vira-o. Os sons das palavras estão na pasta <code>sounds</code> dos exemplos. Para experimentar: <code>cartes.jmt</code>.</p>
${h3('5.2 QQuiz – perguntas', 'qquiz')}
<p>Cada pergunta tem o seu tipo: escolha única, resposta curta, escolha múltipla ou mista. Cada resposta pode ter o seu próprio comentário.</p>
${h3('5.3 QCloze – texto com lacunas', 'qcloze')}
<p>Selecione uma palavra do texto e transforme-a numa lacuna; acrescente respostas aceites e uma pista.</p>
${h4('Ficha – O ditado', 'fiche-dictee')}
<p>Cada lacuna é uma frase inteira, precedida de um botão que reproduz o seu som. Para experimentar: <code>dictee.jcl</code>.</p>
${h3('5.4 QMix – pôr por ordem', 'qmix')}
<p>Escreva uma parte por linha; o aluno volta a pô-las por ordem. Para experimentar: <code>trois-questions.jmx</code> e <code>dialogue.jmx</code>.</p>
${h3('5.5 QCross – palavras cruzadas', 'qcross')}
<p>Escreva as palavras e as suas definições. Na grelha, ${touche('Enter')} muda o sentido da escrita. Para experimentar: <code>mots-meles.jcw</code>.</p>
${h3('5.6 QMap – imagem com zonas', 'qmm')}
<p>Escolha uma imagem, desenhe zonas e dê uma etiqueta a cada uma; ${touche('Delete')} remove a zona selecionada. Para experimentar: <code>carte-hotspot.jmt</code> e <code>carte-jct.jmt</code>.</p>
${h3('5.7 QLine – linha do tempo', 'timeline')}
<p>Escreva acontecimentos datados; o aluno ordena-os na linha do tempo.</p>
${h3('5.8 QSpeak – repetir em voz alta', 'qspeak')}
<p>Escreva as frases a repetir. A página tem de ser publicada num sítio web para poder usar o microfone. Para experimentar: <code>repeter.jsk</code>.</p>
${attention('Atenção:', 'esta edição não fornece o modelo de reconhecimento de voz; sem ele, a página indica que o motor não foi carregado.')}
${h3('5.9 The Kozt – reunir vários exercícios numa unidade', 'kozt')}
<p>Acrescente os exercícios pela ordem pretendida; depois, ${menu('Fichier', 'Créer l\'unité')} escreve uma página de índice e as páginas dos exercícios, ou ${menu('Fichier', 'Paquet SCORM...')} empacota-os para uma plataforma de aprendizagem. Para experimentar: <code>unite-exemple.qbu</code>.</p>
`,
    },
    {
      id: 'inserer',
      titre: '6. O menu «Inserir»: ligações, imagens, sons, vídeos',
      corps: `<p>Coloque o cursor num campo e escolha um comando do menu ${menu('Insérer')}.</p>
${tableau(['Comando', 'Efeito'], [
  [menu('Insérer', 'Lien hypertexte…'), `uma ligação para um endereço (${touche('Ctrl+K')})`],
  [menu('Insérer', 'Image…'), 'uma imagem, copiada para junto do exercício'],
  [menu('Insérer', 'Son…'), 'um botão que reproduz um som'],
  [menu('Insérer', 'Vidéo…'), 'um vídeo'],
  [menu('Insérer', 'Gras'), 'texto a negrito'],
])}
${h3('Os sons')}
<p>Os sons são copiados para uma pasta <code>sounds</code> ao lado da página; copie essa pasta juntamente com a página.</p>
`,
    },
    {
      id: 'configurer',
      titre: '7. A janela «Configurar»',
      corps: `<p>${menu('Options', 'Configurer la sortie...')} (${touche('F8')}) define a página do aluno em oito separadores: títulos e instruções, mensagens, botões, aspeto, temporizador, outros, personalizado e envio de resultados.</p>
${h3('Escolher o estilo e as cores', 'apparence')}
<p>O separador Aspeto escolhe o estilo da página e as suas cores; os códigos hexadecimais (<code>#RRGGBB</code>) são a opção mais segura.</p>
`,
    },
    {
      id: 'eleves',
      titre: '8. O que os alunos veem',
      corps: `<p>O aluno responde, verifica, pede uma pista se houver e vê a sua pontuação.</p>
${h3('Os estilos de página', 'styles')}
<p>Há sete estilos: Mosaicos (predefinido), Quillamberton, Lúdico, Sóbrio, Cartões, Quiz de cores e Clássico. Todos exceto Quiz de cores e Clássico seguem o modo escuro.</p>
${h3('O idioma dos alunos', 'langue-eleves')}
<p>Os textos da página (botões, mensagens) definem-se na janela Configurar.</p>
`,
    },
    {
      id: 'papier',
      titre: '9. Imprimir e exportar (ficha em papel)',
      corps: `<p>A ficha em papel transforma o exercício num documento para imprimir: PDF através do navegador, Markdown, texto, documento do LibreOffice (<code>.odt</code>) ou apresentação (<code>.odp</code>), com soluções e, se quiser, uma versão B.</p>
<p>Os pacotes SCORM 1.2 e 2004 criam-se com ${menu('Fichier', 'Paquet SCORM...')} no The Kozt e a partir dos editores que o oferecem.</p>
`,
    },
    {
      id: 'ia',
      titre: '10. Preencher com IA',
      corps: `<p>«${libelle('Remplir avec l’IA')}» prepara um pedido para colar num serviço de IA, ou chama diretamente o serviço configurado. O programa verifica a resposta e pede confirmação antes de substituir o conteúdo. A chave do serviço é guardada no porta-chaves do ambiente de trabalho, quando existe.</p>
`,
    },
    {
      id: 'en-ligne',
      titre: '11. Publicar os seus exercícios num sítio web',
      corps: `<p>Copie para o sítio a página <code>.htm</code> e as suas pastas de multimédia. Use nomes de ficheiro simples, sem espaços nem acentos, e respeite as maiúsculas: os servidores distinguem-nas.</p>
`,
    },
    {
      id: 'version-en-ligne',
      titre: '12. A versão online',
      corps: `<p>Esta edição não inclui uma versão do programa para instalar num sítio web. As páginas que cria, pelo contrário, funcionam em qualquer navegador.</p>
`,
    },
    {
      id: 'hp7',
      titre: '13. Reutilizar exercícios do Hot Potatoes 7',
      corps: `<p>${menu('Fichier', 'Ouvrir...')} aceita ficheiros do Hot Potatoes (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>, <code>.jmx</code>, <code>.jcw</code>); o The Kozt lê as unidades do Masher (<code>.jms</code>) sem as reescrever.</p>
`,
    },
    {
      id: 'problemes',
      titre: '14. Perguntas frequentes e problemas',
      corps: `${tableau(['Problema', 'O que experimentar'], [
  ['O som não toca', 'Verifique se a pasta <code>sounds</code> foi copiada com a página.'],
  ['A imagem não aparece', 'Copie a pasta da imagem com a página; respeite as maiúsculas do nome.'],
  ['O programa não arranca', 'Execute <code>make run</code> na pasta do código-fonte para instalar o que falta.'],
])}
`,
    },
    {
      id: 'raccourcis',
      titre: '15. Atalhos de teclado',
      corps: raccourcis(['Teclas', 'Efeito'], [
  ['Ctrl+N', 'novo exercício'],
  ['Ctrl+O', 'abrir um ficheiro'],
  ['Ctrl+S', 'guardar'],
  ['Ctrl+Shift+S', 'guardar com outro nome'],
  ['Ctrl+Z', 'anular'],
  ['Ctrl+Y', 'refazer'],
  ['Ctrl+Shift+Z', 'também refazer'],
  ['Ctrl+P', 'pré-visualização da página do aluno'],
  ['Ctrl+E', 'criar a página no formato escolhido na lista'],
  ['Ctrl+W', 'criar a página no primeiro formato do menu Ficheiro'],
  ['Ctrl+D', 'criar a página de arrastar e largar (QMatch e QMix)'],
  ['F8', 'Configurar'],
  ['Ctrl+K', 'inserir uma ligação'],
  ['Ctrl+B', 'negrito'],
  ['Ctrl+I', 'itálico'],
  ['Ctrl+U', 'sublinhado'],
  ['Ctrl+Q', 'fechar a janela'],
  ['F10', 'entrar nos menus'],
  ['Escape', 'fechar a pré-visualização ou uma pequena janela de introdução'],
  ['Enter', 'no QCross: mudar o sentido da escrita'],
  ['Delete', 'no QMap: apagar a zona selecionada'],
], { Escape: 'Esc', Enter: 'Enter', Delete: 'Delete' }),
    },
    {
      id: 'glossaire',
      titre: '16. Pequeno glossário',
      corps: `${tableau(null, [
  ['<strong>Ficheiro de trabalho</strong>', 'o ficheiro que guarda e volta a abrir no editor.'],
  ['<strong>Página web</strong>', 'o ficheiro <code>.htm</code> que entrega aos alunos.'],
  ['<strong>Navegador</strong>', 'o programa que mostra as páginas web (Firefox, Chromium…).'],
  ['<strong>Endereço relativo</strong>', 'um caminho escrito a partir da pasta da página, como <code>sounds/red.mp3</code>.'],
  ['<strong>Lacuna</strong>', 'uma palavra retirada do texto que o aluno tem de encontrar.'],
  ['<strong>Pista</strong>', 'uma ajuda que o aluno pode pedir.'],
  ['<strong>Comentário</strong>', 'o texto mostrado depois de uma resposta.'],
  ['<strong>Código de cor</strong>', 'uma cor escrita <code>#RRGGBB</code>.'],
  ['<strong>Unidade</strong>', 'vários exercícios reunidos com o The Kozt.'],
  ['<strong>Página de índice</strong>', 'a página de uma unidade que leva aos seus exercícios.'],
])}
${h3('Os exemplos fornecidos')}
<p>Os exemplos estão na pasta <code>manuel/exemples</code> do código-fonte do programa; abra-os com ${menu('Fichier', 'Ouvrir...')}.</p>
${tableau(['Ficheiro', 'Ferramenta', 'Conteúdo'], EXEMPLES.map(([f, o, c]) => [`<code>${f}</code>`, o, c.pt]))}
`,
    },
  ],
};
