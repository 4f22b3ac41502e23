-- The demo plant is what a new user meets first: it must open on tomorrow's orders, and the screens'
-- own checks must accept its data.

-- National check digits of a CPF (11 digits) or CNPJ (14 digits).
CREATE FUNCTION pg_temp.documento_valido(p text) RETURNS boolean LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d text := zelta.so_numero(p);
  pesos int[];
  s int; r int;
BEGIN
  IF length(d) = 11 THEN
    FOR k IN 9..10 LOOP
      s := 0;
      FOR i IN 1..k LOOP s := s + substr(d, i, 1)::int * (k + 2 - i); END LOOP;
      r := (s * 10) % 11; IF r = 10 THEN r := 0; END IF;
      IF r <> substr(d, k + 1, 1)::int THEN RETURN false; END IF;
    END LOOP;
    RETURN d !~ '^(\d)\1+$';
  ELSIF length(d) = 14 THEN
    FOR k IN 12..13 LOOP
      pesos := CASE k WHEN 12 THEN ARRAY[5,4,3,2,9,8,7,6,5,4,3,2] ELSE ARRAY[6,5,4,3,2,9,8,7,6,5,4,3,2] END;
      s := 0;
      FOR i IN 1..k LOOP s := s + substr(d, i, 1)::int * pesos[i]; END LOOP;
      r := s % 11; r := CASE WHEN r < 2 THEN 0 ELSE 11 - r END;
      IF r <> substr(d, k + 1, 1)::int THEN RETURN false; END IF;
    END LOOP;
    RETURN true;
  END IF;
  RETURN false;
END $$;

DO $$
DECLARE
  v text;
BEGIN
  ASSERT pg_temp.documento_valido('723.662.998-77') AND NOT pg_temp.documento_valido('723.662.998-78')
     AND pg_temp.documento_valido('99.385.466/0001-10') AND NOT pg_temp.documento_valido('99.385.466/0001-11'),
    'verificador de dígitos';
  SELECT string_agg(x.doc, ', ') INTO v
    FROM (SELECT cpf_cnpj AS doc FROM zelta_ven.entidade UNION ALL SELECT cgc FROM zelta_fis.empresa
          UNION ALL SELECT responsavel_propriedade_cpf FROM zelta_pec.recebimento_gado_assinatura) x
   WHERE NOT pg_temp.documento_valido(x.doc);
  ASSERT v IS NULL, 'documentos com dígito verificador errado: ' || v;
END $$;

-- The receiving list opens on tomorrow (server date + 1) and may be used at all.
DO $$
DECLARE
  c record;
BEGIN
  ASSERT (SELECT coalesce(utiliza_ordem_recebimento, 0) = 0 AND coalesce(lotes_abate_manual_reservados, 0) = 0
            FROM zelta.config_zelta), 'a configuração impediria a lista de recebimento de abrir';
  ASSERT (SELECT count(*) FROM zelta_pec.ordem_compra_gado WHERE data_abate = current_date + 1) BETWEEN 15 AND 25,
    'o dia de amanhã deve ter entre 15 e 25 ordens';
  -- Per active slaughter line, the orders the list shows by the company's approval rule.
  FOR c IN
    SELECT l.id_linha_producao, count(o.id_ordem_compra_gado) AS listadas
      FROM zelta_pcp.linha_producao l
      JOIN zelta_pec.parametros r ON r.codigo_empresa = l.codigo_empresa
      LEFT JOIN zelta_pec.ordem_compra_gado o
        ON o.id_linha_producao = l.id_linha_producao AND o.data_abate = current_date + 1
       AND ((r.aprovacao_ordem_compra = 1 AND o.situacao IN ('AP', 'RE')) OR (r.aprovacao_ordem_compra = 0 AND o.situacao IN ('FE', 'RE')))
     WHERE l.ativa = 1 AND l.tipo_processo = 'M'
     GROUP BY l.id_linha_producao
  LOOP
    ASSERT c.listadas >= 4, format('a linha %s mostra só %s ordens amanhã', c.id_linha_producao, c.listadas);
  END LOOP;
  -- Orders the list hides are there too, for each company's rule.
  ASSERT EXISTS (SELECT 1 FROM zelta_pec.ordem_compra_gado WHERE codigo_empresa = 1 AND situacao = 'FE' AND data_abate = current_date + 1)
     AND EXISTS (SELECT 1 FROM zelta_pec.ordem_compra_gado WHERE codigo_empresa = 2 AND situacao = 'AP' AND data_abate = current_date + 1),
    'faltam ordens que a lista esconde';
END $$;

-- The receiving list's statement for line 1 and tomorrow, written as the screen writes it.
DO $$
DECLARE
  v_linhas int; v_recebidas int; v_sem_distancia int;
BEGIN
  SELECT count(*), count(*) FILTER (WHERE "Situação" = 'RE'), count(*) FILTER (WHERE "Distância Total" = 0)
    INTO v_linhas, v_recebidas, v_sem_distancia
    FROM (SELECT V.*, V."Distância Terra" + V."Distância Asfalto" AS "Distância Total"
            FROM (SELECT C.ID_ORDEM_COMPRA_GADO AS "Número Ordem Compra",
                         C.SITUACAO AS "Situação",
                         substr(zelta_pec.pkg_ordem_compra_gado__descricao_situacao(C.SITUACAO), 1, 20) AS "Descrição Situação",
                         zelta_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(PR.ID_PROPRIEDADE_RURAL, C.CODIGO_EMPRESA, 'T') AS "Distância Terra",
                         zelta_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(PR.ID_PROPRIEDADE_RURAL, C.CODIGO_EMPRESA, 'A') AS "Distância Asfalto",
                         substr(zelta_pec.pkg_ordem_compra_gado__lotes(C.ID_ORDEM_COMPRA_GADO), 1, 20) AS "Sequencia",
                         CI.DESCRICAO AS "Cidade", CI.UF AS "UF",
                         CASE WHEN PA.EXIBICAO_ASSESSOR_RECEBIMENTO = 'R' THEN A.NOME ELSE A.FANTASIA END AS "Assessor",
                         count(*) OVER () AS "Total Ordem Compra"
                    FROM zelta_pec.ordem_compra_gado C
                    LEFT JOIN zelta_pec.propriedade_rural PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL
                    LEFT JOIN zelta_ven.entidade A ON A.ID_ENTIDADE = C.ID_ENTIDADE_ACESSOR
                    LEFT JOIN zelta_fin.cep CEP ON CEP.CEP = PR.CEP
                    LEFT JOIN zelta_fin.cidade CI ON CI.ID_CIDADE = CEP.CODIGO_CIDADE
                    JOIN zelta_pec.parametro_ordem_compra_gado PA ON PA.CODIGO_EMPRESA = C.CODIGO_EMPRESA
                    JOIN zelta_pec.parametros R ON R.CODIGO_EMPRESA = C.CODIGO_EMPRESA
                   WHERE C.ID_LINHA_PRODUCAO = 1 AND C.DATA_ABATE = current_date + 1
                     AND ((R.APROVACAO_ORDEM_COMPRA = 1 AND C.SITUACAO IN ('AP', 'RE'))
                       OR (R.APROVACAO_ORDEM_COMPRA = 0 AND C.SITUACAO IN ('FE', 'RE')))) V) X;
  ASSERT v_linhas >= 5 AND v_recebidas >= 1, format('linha 1: %s ordens, %s recebidas', v_linhas, v_recebidas);
  ASSERT v_sem_distancia = 0, 'ordens sem distância da propriedade';
END $$;

-- The production-line selector, for the demo user (no company restriction).
DO $$
BEGIN
  ASSERT (SELECT array_agg(l.id_linha_producao ORDER BY CASE WHEN l.codigo_empresa = zelta.pkg_zelta__get_empresa() THEN 1 ELSE 2 END, l.descricao)
            FROM zelta_pcp.linha_producao l JOIN zelta_fis.empresa e ON e.codigo_empresa = l.codigo_empresa
           WHERE l.ativa = 1 AND l.tipo_processo = 'M' AND zelta.permissao_empresa(e.codigo_empresa) = 1) = ARRAY[1, 2, 5]::numeric[],
    'linhas oferecidas ao usuário de demonstração';
END $$;

-- Scale parameters of the demo workstation, as the weighing screens load them.
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN
    SELECT P.CODIGO_EMPRESA, PBI.COMUNICACAO, PBI.IP, PBI.IP_PORTA, coalesce(B.ROTINA, 'G') AS ROTINA,
           upper(coalesce(B.NOME_MODELO_BALANCA, P.BALANCA)) AS BALANCA,
           coalesce(PBI.INICIO_STRING, P.INICIO_STRING) AS INICIO_STRING, coalesce(PBI.FIM_STRING, P.FIM_STRING) AS FIM_STRING,
           coalesce(PBI.POSICOES_PESO, P.POSICOES_PESO) AS POSICOES_PESO, coalesce(PBI.TAMANHO_STRING, P.TAMANHO_STRING) AS TAMANHO_STRING,
           coalesce(PBI.CARACTER_ESTAB, P.CARACTER_ESTAB) AS CARACTER_ESTAB, PBI.ID_PARAMETRO_BALANCA_ITEM
      FROM zelta_pcp.parametro_balanca P
      LEFT JOIN zelta_pcp.parametro_balanca_item PBI ON PBI.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA
      LEFT JOIN zelta_pcp.balanca B ON B.ID_BALANCA = PBI.ID_BALANCA
     WHERE P.ESTACAO = 'DEMO-BALANCA' AND coalesce(PBI.PADRAO, 1) = 1
  LOOP
    ASSERT r.comunicacao = 'I' AND r.ip = '127.0.0.1' AND r.ip_porta = 4001 AND r.rotina = 'G'
       AND r.inicio_string = 2 AND r.fim_string = 3 AND r.posicoes_peso = 3 AND r.tamanho_string = 6 AND r.caracter_estab = 'E',
      'parâmetros de balança da estação DEMO-BALANCA, empresa ' || r.codigo_empresa;
  END LOOP;
  ASSERT (SELECT count(*) FROM zelta_pcp.parametro_balanca WHERE estacao = 'DEMO-BALANCA') = 2, 'uma estação por empresa';
  ASSERT (SELECT count(*) FROM zelta_pcp.parametro_balanca p JOIN zelta_pcp.parametro_balanca_item i USING (id_parametro_balanca)
           WHERE i.padrao = 1 GROUP BY p.id_parametro_balanca ORDER BY 1 DESC LIMIT 1) = 1, 'uma balança padrão por estação';
END $$;

-- The stored receipts, invoices and pens pass the checks the screens run before saving them.
DO $$
DECLARE
  v text;
BEGIN
  -- the farm belongs to the producer; a distance; dates within 30 days of the emission
  SELECT string_agg(r.id_recebimento_gado::text, ', ') INTO v
    FROM zelta_pec.recebimento_gado r
    LEFT JOIN zelta_pec.propriedade_rural p ON p.id_propriedade_rural = r.id_propriedade_rural AND p.id_entidade = r.id_entidade_proprietario
   WHERE p.id_propriedade_rural IS NULL OR coalesce(trunc(r.km_recebimento), 0) = 0
      OR abs(extract(epoch FROM r.data_emissao - r.data_embarque)) > 30 * 86400
      OR abs(extract(epoch FROM r.data_emissao - r.data_chegada)) > 30 * 86400;
  ASSERT v IS NULL, 'recebimentos que a tela recusaria: ' || v;

  -- companies that demand a vehicle: registered, active, stamped, with a driver
  SELECT string_agg(r.id_recebimento_gado::text, ', ') INTO v
    FROM zelta_pec.recebimento_gado r
    JOIN zelta_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = r.id_ordem_compra_gado
    JOIN zelta_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa AND pa.informar_veiculo_ponto1 = 1
    LEFT JOIN zelta_fro.equipamento eq ON eq.numero_placa = r.placa_caminhao AND eq.uf_placa = r.uf_placa
   WHERE eq.codigo_equipamento IS NULL OR eq.ativo_inativo <> 'A' OR eq.carimbo_recepcao IS NULL OR r.codigo_motorista IS NULL;
  ASSERT v IS NULL, 'recebimentos sem veículo válido: ' || v;

  -- invoice totals match their lines
  SELECT string_agg(n.id_nota_fiscal_produtor::text, ', ') INTO v
    FROM zelta_pec.nota_fiscal_produtor n
   WHERE n.valor_total <> (SELECT coalesce(sum(i.valor), 0) FROM zelta_pec.item_nota_fiscal_produtor i
                            WHERE i.id_nota_fiscal_produtor = n.id_nota_fiscal_produtor);
  ASSERT v IS NULL, 'notas cujo total difere dos itens: ' || v;

  -- pens never hold more heads than the item received
  SELECT string_agg(i.id_item_recebimento_gado::text, ', ') INTO v
    FROM zelta_pec.item_recebimento_gado i
   WHERE i.quantidade < (SELECT coalesce(sum(c.quantidade) + sum(c.quantidade_morto) + sum(c.quantidade_rejeitado)
                                         + sum(c.quantidade_emergencia), 0)
                           FROM zelta_pec.lote_abate_curral c WHERE c.id_item_recebimento_gado = i.id_item_recebimento_gado);
  ASSERT v IS NULL, 'itens com mais cabeças nos currais que recebidas: ' || v;

  -- electronic invoices carry a well-formed access key
  ASSERT NOT EXISTS (SELECT 1 FROM zelta_pec.nota_fiscal_produtor
                      WHERE especie = 'NFe' AND (chave_acesso !~ '^\d{44}$' OR substr(chave_acesso, 21, 2) <> '55'))
     AND EXISTS (SELECT 1 FROM zelta_pec.nota_fiscal_produtor WHERE especie = 'NFe'),
    'chaves de acesso das NF-e';

  -- every invoice reaches an ICMS group through its farm, by either city column
  SELECT string_agg(n.id_nota_fiscal_produtor::text, ', ') INTO v
    FROM zelta_pec.nota_fiscal_produtor n
    JOIN zelta_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = n.id_ordem_compra_gado
   WHERE NOT EXISTS (
     SELECT 1 FROM zelta_pec.propriedade_rural p
       JOIN zelta_fin.cep ON cep.cep = p.cep
       JOIN zelta_fin.cidade cid ON cep.codigo_cidade = cid.codigo AND cep.codigo_cidade = cid.id_cidade
       JOIN zelta_mat.estado est ON est.uf = cid.uf
       JOIN zelta_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa
       JOIN zelta_ven.item_grupo_icms i ON trim(est.codigo_regiao_uf) = trim(i.destino)
                                       AND i.sequencial_grupo_icms = pa.sequencial_grupo_icms
                                       AND i.codigo_natureza_operacao = n.codigo_natureza_operacao
      WHERE p.id_propriedade_rural = n.id_propriedade_rural);
  ASSERT v IS NULL, 'notas sem grupo de ICMS: ' || v;
END $$;

-- The demo login user is an employee allowed to receive; the integrations are registered.
DO $$
BEGIN
  ASSERT EXISTS (SELECT 1 FROM zelta_rh.funcionario WHERE username = 'operador' AND situacao = 'A'
                    AND permite_recepcionar_especie = 1), 'funcionário do usuário operador';
  ASSERT (SELECT url FROM zelta_mat.integracao_api WHERE upper(nome) = 'TERVANTAAPI') ~ '^http://127\.0\.0\.1:\d+$',
    'endereço da TERVANTAAPI com porta, no próprio computador';
  ASSERT EXISTS (SELECT 1 FROM zelta_mat.integracao_api a JOIN zelta_mat.integracao_recurso r USING (id_integracao_api)
                  WHERE upper(a.nome) LIKE '%TERVANTAWEBHOOKS%' AND upper(r.nome_recurso) = 'RECEBIMENTOANIMAIS'
                    AND a.url LIKE 'http://127.0.0.1:%'), 'recurso RecebimentoAnimais do TervantaWebhooks';
  ASSERT NOT EXISTS (SELECT 1 FROM zelta_mat.integracao_api WHERE upper(nome) LIKE '%PROTHEUS%' AND url IS NOT NULL),
    'a demonstração não tem integração Protheus (não há procedimentos para ela)';
  ASSERT NOT EXISTS (SELECT 1 FROM zelta_pcp.linha_producao l
                      WHERE l.utiliza_integ_api_tervanta = 1
                        AND EXISTS (SELECT 1 FROM zelta_pec.ordem_compra_gado o
                                     WHERE o.id_linha_producao = l.id_linha_producao AND o.id_ordem_compra_integracao IS NULL
                                       AND o.situacao IN ('AP', 'FE', 'RE'))),
    'ordens de linha integrada sem id de integração não poderiam ser fechadas';
END $$;

-- Keys taken from the sequences after the demo do not collide with the demo's rows.
DO $$
BEGIN
  ASSERT nextval('zelta_pec.sq_recebimento_gado') > (SELECT max(id_recebimento_gado) FROM zelta_pec.recebimento_gado), 'sq_recebimento_gado';
  ASSERT nextval('zelta_pec.sq_pesagem_gado') > (SELECT max(id_pesagem_gado) FROM zelta_pec.pesagem_gado), 'sq_pesagem_gado';
  ASSERT nextval('zelta_pec.sq_item_nota_fiscal_produtor') > (SELECT max(id_item_nota_fiscal_produtor) FROM zelta_pec.item_nota_fiscal_produtor),
    'sq_item_nota_fiscal_produtor';
  ASSERT nextval('zelta_mat.sq_integracao_log') > (SELECT max(id_integracao_log) FROM zelta_mat.integracao_log), 'sq_integracao_log';
END $$;

-- A received order of tomorrow can be reopened and closed again.
DO $$
BEGIN
  PERFORM zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(1002, 'R');
  ASSERT (SELECT situacao FROM zelta_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1002) = 'AP', 'reabrir 1002';
  PERFORM zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(1002, 'F');
  PERFORM zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(1015, 'F');
  ASSERT (SELECT count(*) FROM zelta_pec.ordem_compra_gado WHERE id_ordem_compra_gado IN (1002, 1015) AND situacao = 'RE') = 2, 'fechar';
END $$;
